# The system libraries, gathered in one target. All of them come from packages.txt.

find_package(Threads REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    egl
    freetype2
    glesv2
    libavcodec
    libavformat
    libavutil
    libcrypto
    libcurl
    liblzma
    libswresample
    libswscale
    libzip
    luajit
    qrcodegencpp
    sdl2
    stb
    zlib)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)

add_library(hollin-libraries INTERFACE)
target_link_libraries(hollin-libraries INTERFACE
    PkgConfig::system fmt::fmt Threads::Threads ${DETOUR_LIBRARY} ${RECAST_LIBRARY} ${CMAKE_DL_LIBS})
