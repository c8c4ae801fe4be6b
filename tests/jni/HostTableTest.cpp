// The table of host methods against the Java host class as it was built: every name and JNI
// signature the bridge uses is found on the class, public and of the right kind, and answers a call.
#include "JavaTest.h"

#include "app/GameEnvironment.h"
#include "common/GameConfig.h"
#include "host/JavaHost.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr jint kPublic = 0x0001;   // java.lang.reflect.Modifier.PUBLIC
constexpr jint kStatic = 0x0008;   // java.lang.reflect.Modifier.STATIC

// the modifiers of a method as reflection reports them; -1 when the method is not there
jint Modifiers(JNIEnv* env, jclass host, const HostMethod& method) {
    const std::string name(method.name);
    const std::string signature(method.signature);
    // JNI looks up static and instance methods separately, so a method declared with the wrong
    // kind is not found at all.
    const jmethodID id = method.isStatic ? env->GetStaticMethodID(host, name.c_str(), signature.c_str())
                                         : env->GetMethodID(host, name.c_str(), signature.c_str());
    if (!id) {
        // A failed lookup leaves a Java exception pending, which must be cleared before further
        // JNI calls such as the next lookup.
        env->ExceptionClear();
        return -1;
    }
    const jobject reflected = env->ToReflectedMethod(host, id, method.isStatic ? JNI_TRUE : JNI_FALSE);
    const jclass kind = env->GetObjectClass(reflected);
    // The modifiers are read by calling getModifiers on the reflected object, whose own class
    // supplies the method id.
    const jint modifiers = env->CallIntMethod(reflected, env->GetMethodID(kind, "getModifiers", "()I"));
    // Local references are released on each call because the caller loops over the whole table
    // within one native frame.
    env->DeleteLocalRef(kind);
    env->DeleteLocalRef(reflected);
    return modifiers;
}

TEST(HostTable, EveryMethodIsOnTheHostClassUnderItsSignatureAndKind) {
    JNIEnv* const env = TestJavaEnv();
    ASSERT_NE(env, nullptr);
    const jclass host = env->FindClass(kHostClass);
    ASSERT_NE(host, nullptr) << kHostClass << " is not in the host jar";
    std::vector<HostMethod> methods(HostMethods::kAll.begin(), HostMethods::kAll.end());
    // Get_Activity is added by hand here; the bridge test below goes through kAll alone.
    methods.push_back(HostMethods::Get_Activity);
    for (const HostMethod& method : methods) {
        const jint modifiers = Modifiers(env, host, method);
        // This has to stop the test before the flag checks: -1 has every bit set, so it would pass
        // as both public and static.
        ASSERT_NE(modifiers, -1) << method.name << " " << method.signature << " is not on the class";
        EXPECT_TRUE(modifiers & kPublic) << method.name << " is not public";
        EXPECT_EQ((modifiers & kStatic) != 0, method.isStatic) << method.name << " is of the wrong kind";
    }
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(host);
}

TEST(HostTable, EveryMethodAnswersThroughTheBridge) {
    ASSERT_NE(TestJavaVm(), nullptr);
    const TempFolder folder;
    std::string error;
    DesktopHostOptions options{.language = "en", .country = "US", .writablePath = folder.path() + "/"};
    std::unique_ptr<JavaHost> java = JavaHost::Start(options, AssetRoots(), error,
                                                     GameConfig::Get().String("host.activity_class"));
    ASSERT_NE(java, nullptr) << error;
    // Ownership moves to the bridge here, so the host is reached through JavaHost::Installed()
    // from now on.
    HostBridge::Install(std::move(java));
    for (const HostMethod& method : HostMethods::kAll) {
        // The arguments are built from the signature, so a new table entry is covered without
        // changes here.
        const std::optional<std::string> answer = HostCall(method, ArgsFor(method.signature));
        ASSERT_TRUE(answer.has_value()) << method.name << " could not be called";
        // A void method still gives an answer, the empty string; no value at all means the call
        // failed.
        if (!HostReturnsValue(method.signature)) {
            EXPECT_EQ(*answer, "") << method.name;
        }
    }
    // The counts match only if each call is recorded exactly once and starting the host records
    // nothing.
    EXPECT_EQ(JavaHost::Installed()->journal().all().size(), HostMethods::kAll.size()) << "a call went unrecorded";
    // The host is uninstalled while its writable folder still exists, since the folder goes at the
    // end of the test.
    HostBridge::Install(nullptr);
}

} // namespace
