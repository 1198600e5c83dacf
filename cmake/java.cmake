# The Java back end needs a JDK to be built, and ./run installs none: without one, the client is built without it.
# Nothing links to the Java VM, which is loaded at run time.

find_path(HOLLIN_JDK include/jni.h PATHS ENV JAVA_HOME /usr/lib/jvm/default-java NO_DEFAULT_PATH DOC "The JDK's folder")

file(GLOB java_sources CONFIGURE_DEPENDS src/engine/java/*.cpp)
if(NOT HOLLIN_JDK)
    list(FILTER java_sources INCLUDE REGEX "/without_jdk\\.cpp$")
    return()
endif()
list(FILTER java_sources EXCLUDE REGEX "/without_jdk\\.cpp$")
set_source_files_properties(${java_sources} PROPERTIES COMPILE_OPTIONS
    "-isystem${HOLLIN_JDK}/include;-isystem${HOLLIN_JDK}/include/linux")

# The helper class is embedded, so that the binary needs no file beside it.
set(javac ${HOLLIN_JDK}/bin/javac --release 8 -Xlint:-options -encoding UTF-8)
set(link_source ${PROJECT_SOURCE_DIR}/src/engine/java/HostLink.java)
set(link_classes ${CMAKE_BINARY_DIR}/java/link)
add_custom_command(
    OUTPUT ${generated_dir}/java_build.h
    COMMAND ${javac} -d ${link_classes} ${link_source}
    COMMAND ${CMAKE_COMMAND} -DJDK=${HOLLIN_JDK} -DCLASS_FILE=${link_classes}/com/hollin/host/HostLink.class
            -DOUTPUT=${generated_dir}/java_build.h -P ${PROJECT_SOURCE_DIR}/cmake/embed_class.cmake
    DEPENDS ${link_source} cmake/embed_class.cmake
    VERBATIM)
list(APPEND java_sources ${generated_dir}/java_build.h)
