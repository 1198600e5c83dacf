# Sources written at configure time: the build settings and the embedded Lua modules.

set(generated_dir ${CMAKE_BINARY_DIR}/generated)

set(HOLLIN_CONFIG_KEY "Jc5?Mv1*yX7&eB0;" CACHE STRING "AES key of config.txt")
set(HOLLIN_CHUNK_DIGEST_KEY "hollin-digest" CACHE STRING "Mask of a script chunk's digest")
set(HOLLIN_CHUNK_BODY_KEY "hollin-body" CACHE STRING "Mask of a script chunk's first bytes")
set(HOLLIN_SESSION_MASK "Hollin01" CACHE STRING "Mask of the game server's session key")
set(HOLLIN_ATLAS_KEY "HollinAtlasMask1" CACHE STRING "Mask of the art patches")
set(HOLLIN_CLIPBOARD_KEY "Wd3&Hn8^qZ4!bG6=" CACHE STRING "Default AES key of encrypted clipboard text")
configure_file(cmake/build_settings.h.in ${generated_dir}/build_settings.h @ONLY)

file(GLOB lua_modules CONFIGURE_DEPENDS src/binding/lua/*.lua)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lua_modules})
set(EMBEDDED_MODULES "")
foreach(module IN LISTS lua_modules)
    cmake_path(GET module STEM name)
    file(READ ${module} source)
    string(APPEND EMBEDDED_MODULES "        {\"${name}\", R\"lua(${source})lua\"},\n")
endforeach()
configure_file(cmake/embedded_modules.cpp.in ${generated_dir}/embedded_modules.cpp @ONLY)

set(generated_sources ${generated_dir}/embedded_modules.cpp)
