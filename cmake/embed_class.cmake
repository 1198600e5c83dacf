# A script for cmake -P: writes OUTPUT, a header with the bytes of CLASS_FILE and the folder of the JDK that made it.

file(READ ${CLASS_FILE} bytes HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
file(WRITE ${OUTPUT} "#pragma once

namespace hollin::JavaBuild {

inline constexpr const char* home = R\"path(${JDK})path\";
inline constexpr unsigned char linkClass[] = {${bytes}};

}  // namespace hollin::JavaBuild
")
