// JavaTest — what the bridge's tests share: the process's JVM with the host jar and the fixture
// classes on its class path, arguments that fit any signature of the host table, and the log lines
// a test sees.
#pragma once

#include "platform/HostBridge.h"

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kEchoClass = "com/orvikstudio/quorvel/fixture/EchoActivity";
inline constexpr const char* kStrangerClass = "com/orvikstudio/quorvel/fixture/StrangerActivity";
inline constexpr const char* kHostClass = "com/orvikstudio/quorvel/AppActivity";

// the machine (a test failure when it does not start) and this thread's environment
JavaVM*                     TestJavaVm();
JNIEnv*                     TestJavaEnv();

// "x" for every String parameter of a JNI signature and 1 for every int
std::vector<HostArg>        ArgsFor(std::string_view signature);

// every engine log line while it lives
class LogLines {
public:
                            LogLines();
                            ~LogLines();
    const std::vector<std::string>& lines() const { return lines_; }
    bool                    Has(std::string_view part) const;

private:
    std::vector<std::string> lines_;
};
