# The JNI side of the host bridge: jni.h and the JVM library of Debian's OpenJDK (scripts/setup
# installs it; another JDK on the machine is used only when JAVA_HOME names it).
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

# What the game's JNI bridge and the embedded JVM launcher build against: jni.h. libjvm is not
# linked: the launcher loads it (QUORVEL_JVM_LIBRARY) when a program asks for the Java host, so the
# desktop host's launches and memory do not pay for it.
add_library(quorvel_jni INTERFACE)
target_include_directories(quorvel_jni INTERFACE ${JNI_INCLUDE_DIRS})
target_link_libraries(quorvel_jni INTERFACE ${CMAKE_DL_LIBS})
