// JniHostBridge — the host bridge over JNI, as the phone build talks to its Java host activity.
//
// The host activity class is found by its JNI path (configuration); an instance call gets the
// activity from the class's static "Get_Activity" "()Ljava/lang/Object;" first. Each method is
// looked up once by its exact name, signature and kind, and called with String and int arguments.
// A missing class or method is silent and answers nothing, so the caller's default stands; a Java
// exception is cleared and logged, and that call answers nothing too. Every call runs in a local
// frame of its own, so no local reference outlives it.
#pragma once

#include "platform/HostBridge.h"

#include <jni.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

class JniHostBridge : public HostBridge {
public:
                            JniHostBridge(JavaVM* vm, std::string classPath);
                            ~JniHostBridge() override;
                            JniHostBridge(const JniHostBridge&) = delete;
    JniHostBridge&          operator=(const JniHostBridge&) = delete;

    // the bridge
    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override;
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override;

    // whether the host activity class was found (it is looked up on the first call)
    bool                    HasHostClass();
    const std::string&      classPath() const { return classPath_; }

private:
    JNIEnv*                 Env() const;
    jclass                  HostClass(JNIEnv* env);
    jmethodID               Method(JNIEnv* env, std::string_view name, std::string_view signature, bool isStatic);
    jobject                 Activity(JNIEnv* env);
    std::optional<std::string> Call(std::string_view method, std::string_view signature, bool isStatic,
                                    const std::vector<HostArg>& args);

    JavaVM* const           vm_;
    const std::string       classPath_;             // e.g. "com/orvikstudio/quorvel/AppActivity"
    jclass                  class_ = nullptr;       // a global reference once found
    bool                    classLookedUp_ = false;
    std::map<std::string, jmethodID, std::less<>> methods_;   // by kind, name and signature; null: missing
};

// the JNI environment of the calling thread on `vm`, attaching the thread when it was not; null
// without a machine
JNIEnv*                     AttachedEnv(JavaVM* vm);
