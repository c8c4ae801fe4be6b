// JavaVm — the process's one embedded Java virtual machine, which runs the Java host.
//
// A process can hold only one JVM, and one that was destroyed cannot be made again: it starts on
// first need and lives until the process exits. It hears no signals of its own (-Xrs), so the
// program's handlers for interrupts and terminations stand, and it keeps a small heap.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace JavaVm {

// the machine: started on the first call with the host jar and then extra on its class path, the
// same one on every later call (whose extra entries then change nothing); null and a message for
// the user when it cannot start
JavaVM*                     Shared(std::string& error, const std::vector<std::string>& extra = {});
// the JNI environment of the calling thread, attached when it was not; null without a machine
JNIEnv*                     Env();

// the jar the build makes of src/host/java, beside the program's assets (build folder or installed)
std::string                 HostJarPath();

} // namespace JavaVm
