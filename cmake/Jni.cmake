# The JNI side of the host bridge: jni.h and the JVM library of Debian's OpenJDK (scripts/setup
# installs it; another JDK on the machine is used only when JAVA_HOME names it).
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

# What the game's JNI bridge and the embedded JVM launcher build against: jni.h and libjvm. The
# JVM library sits outside the linker's usual folders, so the program and the tests carry its
# folder as their run path.
add_library(quorvel_jni INTERFACE)
target_include_directories(quorvel_jni INTERFACE ${JNI_INCLUDE_DIRS})
target_link_libraries(quorvel_jni INTERFACE ${JAVA_JVM_LIBRARY})
get_filename_component(QUORVEL_JVM_DIR ${JAVA_JVM_LIBRARY} DIRECTORY)
target_link_options(quorvel_jni INTERFACE "LINKER:-rpath,${QUORVEL_JVM_DIR}")
