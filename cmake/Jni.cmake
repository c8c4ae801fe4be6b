# The Java host (--host java), an option: the JNI side of the host bridge builds against jni.h of
# Debian's OpenJDK (./scripts/setup java installs it; another JDK is used only when JAVA_HOME names
# it), and the Java host activity is compiled into a jar. On by default when a JDK 17 is found;
# without it the program is built without the Java host and --host java says so.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI QUIET COMPONENTS JVM)
find_package(Java 17 QUIET COMPONENTS Development)
set(java_found OFF)
if(JNI_FOUND AND Java_Development_FOUND)
  set(java_found ON)
endif()
option(QUORVEL_JAVA "The Java host of --host java (needs a JDK 17: ./scripts/setup java)" ${java_found})

# What the game's JNI bridge and the embedded JVM launcher build against: jni.h. libjvm is not
# linked: the launcher loads it (QUORVEL_JVM_LIBRARY) when a program asks for the Java host, so the
# desktop host's launches and memory do not pay for it.
add_library(quorvel_jni INTERFACE)
if(QUORVEL_JAVA)
  find_package(JNI REQUIRED COMPONENTS JVM)
  target_include_directories(quorvel_jni INTERFACE ${JNI_INCLUDE_DIRS})
  target_link_libraries(quorvel_jni INTERFACE ${CMAKE_DL_LIBS})
  target_compile_definitions(quorvel_jni INTERFACE QUORVEL_JAVA_HOST=1)
else()
  target_compile_definitions(quorvel_jni INTERFACE QUORVEL_JAVA_HOST=0)
endif()

# quorvel_leave_out_java(TARGET): without the Java host, its sources (the JVM, the JNI bridge) are
# not built into TARGET
function(quorvel_leave_out_java target)
  if(QUORVEL_JAVA)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources EXCLUDE REGEX "/src/(host/Java[^/]*|platform/Jni[^/]*)\\.cpp$")
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()
