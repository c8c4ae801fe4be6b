# The Java host: every .java file under src/host/java compiled into one jar in the build folder,
# which `--host java` and the bridge's tests put on the embedded JVM's class path.
if(NOT QUORVEL_JAVA)
  return()
endif()
find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
# Java 17, every warning on and none let through
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Werror)

file(GLOB_RECURSE java_host_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/host/java/*.java)
set(QUORVEL_HOST_JAR ${CMAKE_BINARY_DIR}/java/quorvel-host.jar)
if(java_host_sources)
  add_jar(quorvel_host_jar SOURCES ${java_host_sources} OUTPUT_NAME quorvel-host
          OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
endif()
