# The JNI side of the host bridge: jni.h and the JVM library of Debian's OpenJDK (scripts/setup
# installs it; another JDK on the machine is used only when JAVA_HOME names it).
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64)
  set(JAVA_HOME /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
