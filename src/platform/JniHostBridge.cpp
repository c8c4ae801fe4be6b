/*
 * Carries host calls over JNI: Call checks the signature, finds the class and method, builds the
 * Java arguments, invokes, and turns the answer into UTF-8 text. The class and the method ids are
 * looked up once and kept, failed lookups included, so what is missing at its first use stays
 * missing for this bridge. The activity is asked for anew on each instance call. A failure at any
 * step ends as no answer, with Java exceptions cleared on the way.
 */
#include "platform/JniHostBridge.h"

#include "engine/base/Log.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"
#include "platform/Utf16.h"

#include <vector>

namespace {

constexpr jint kVersion = JNI_VERSION_1_8;
constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr std::string_view kObjectType = "Ljava/lang/Object;";

enum class Returns { Nothing, Text, Object, Unsupported };

// Reads what follows the ')': "()V" gives Nothing, "()I" gives Unsupported. Without a ')' npos + 1
// wraps to 0 and the whole text is compared; HostArgsFit refuses such a signature anyway.
Returns ReturnKind(std::string_view signature) {
    const std::string_view type = signature.substr(signature.find(')') + 1);
    if (type == "V") return Returns::Nothing;
    if (type == kStringType) return Returns::Text;
    if (type == kObjectType) return Returns::Object;
    return Returns::Unsupported;
}

// JNI lookups take zero-terminated names, which a string_view does not promise.
std::string Text(std::string_view view) { return std::string(view); }

// Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which differs from the
// standard form for characters beyond the basic plane, such as emoji.
jstring NewJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = Utf8ToUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string FromJavaString(JNIEnv* env, jstring text) {
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16ToUtf8(units);
}

// a pending exception is cleared and said in the log with what it interrupted; true when there was one
bool ClearException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    // The reference is taken before clearing, since clearing drops the pending exception; and it
    // must be cleared before toString can be called.
    const jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "an exception";
    const jclass kind = env->GetObjectClass(thrown);
    const jmethodID toString = kind ? env->GetMethodID(kind, "toString", "()Ljava/lang/String;") : nullptr;
    const auto text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();   // an exception that cannot say what it is
    else if (text) description = FromJavaString(env, text);
    engine::log("host call %.*s: Java threw %s", static_cast<int>(during.size()), during.data(), description.c_str());
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(kind);
    env->DeleteLocalRef(thrown);
    return true;
}

// a lookup that failed leaves its NoClassDefFoundError or NoSuchMethodError behind: a missing
// class or method is silent, so it goes without a line
void DropLookupError(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

// the arguments as JNI values, in a frame the caller pops; they fit the signature (checked before)
std::vector<jvalue> JavaArgs(JNIEnv* env, const std::vector<HostArg>& args) {
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        // A jvalue is a union, so the member written must be the one the signature names: i for
        // int, l for a String reference.
        if (const int* number = std::get_if<int>(&args[i])) values[i].i = *number;
        else values[i].l = NewJavaString(env, std::get<std::string>(args[i]));
    }
    return values;
}

// one local frame for the length of a call
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending, which must not reach the next JNI
        // call.
        if (!pushed_) DropLookupError(env);
    }
    ~LocalFrame() {
        // Popping frees the local references made during the call; a native thread that never
        // returns to Java would otherwise pile them up.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool pushed() const { return pushed_; }

private:
    JNIEnv* const env_;
    const bool pushed_;
};

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, std::string classPath) : vm_(vm), classPath_(std::move(classPath)) {}

// The global reference can only be released through an environment, so without one it is left
// alone.
JniHostBridge::~JniHostBridge() {
    JNIEnv* const env = class_ ? Env() : nullptr;
    if (env) env->DeleteGlobalRef(class_);
}

std::optional<std::string> JniHostBridge::CallInstance(std::string_view method, std::string_view signature,
                                                       const std::vector<HostArg>& args) {
    return Call(method, signature, false, args);
}

std::optional<std::string> JniHostBridge::CallStatic(std::string_view method, std::string_view signature,
                                                     const std::vector<HostArg>& args) {
    return Call(method, signature, true, args);
}

bool JniHostBridge::HasHostClass() {
    JNIEnv* const env = Env();
    return env && HostClass(env);
}

// JNI_OK means the thread already has an environment; JNI_EDETACHED means it must be attached
// first; any other status, such as an unsupported version, gives null. The thread is left
// attached, so its later calls take the first path.
JNIEnv* AttachedEnv(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint status = vm->GetEnv(&env, kVersion);
    if (status == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JNIEnv* JniHostBridge::Env() const { return AttachedEnv(vm_); }

jclass JniHostBridge::HostClass(JNIEnv* env) {
    if (classLookedUp_) return class_;
    // Set before the lookup, so a failure is remembered too and FindClass runs once per bridge.
    classLookedUp_ = true;
    const jclass local = env->FindClass(classPath_.c_str());
    if (!local) {
        DropLookupError(env);
        engine::logDebug("host: no class %s, every default stands", classPath_.c_str());
        return nullptr;
    }
    // A local reference dies with its frame or thread; the global one keeps the class loaded, and
    // with it the cached method ids valid.
    class_ = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return class_;
}

// Needs class_ set, so HostClass comes first. The key joins kind, name and signature, as in
// "static Get_Activity()Ljava/lang/Object;", which keeps overloads apart. A null id is stored as
// well, so a missing method is looked up only once.
jmethodID JniHostBridge::Method(JNIEnv* env, std::string_view name, std::string_view signature, bool isStatic) {
    const std::string key = (isStatic ? "static " : "") + Text(name) + Text(signature);
    if (const auto found = methods_.find(key); found != methods_.end()) return found->second;
    const std::string nameText = Text(name);
    const std::string signatureText = Text(signature);
    jmethodID id = isStatic ? env->GetStaticMethodID(class_, nameText.c_str(), signatureText.c_str())
                            : env->GetMethodID(class_, nameText.c_str(), signatureText.c_str());
    if (!id) DropLookupError(env);
    methods_.emplace(key, id);
    return id;
}

// The result is a local reference that lives in the caller's frame, so it must not be kept past
// the call.
jobject JniHostBridge::Activity(JNIEnv* env) {
    const HostMethod& accessor = HostMethods::Get_Activity;
    const jmethodID get = Method(env, accessor.name, accessor.signature, true);
    if (!get) return nullptr;
    const jobject activity = env->CallStaticObjectMethod(class_, get);
    if (ClearException(env, accessor.name)) return nullptr;
    // calling a method of the class on an object of another would break the machine
    if (activity && !env->IsInstanceOf(activity, class_)) {
        engine::logOnce("host activity type", "host: Get_Activity answered an object that is no %s",
                        classPath_.c_str());
        return nullptr;
    }
    return activity;
}

std::optional<std::string> JniHostBridge::Call(std::string_view method, std::string_view signature, bool isStatic,
                                               const std::vector<HostArg>& args) {
    const Returns returns = ReturnKind(signature);
    if (returns == Returns::Unsupported || !HostArgsFit(signature, args)) return std::nullopt;
    JNIEnv* const env = Env();
    if (!env || !HostClass(env)) return std::nullopt;
    const jmethodID id = Method(env, method, signature, isStatic);
    if (!id) return std::nullopt;

    // Opened before the activity and the arguments are created, and popped on each return below.
    // The capacity is one slot per argument and 8 for the other references: three arguments ask
    // for 11.
    const LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
    if (!frame.pushed()) return std::nullopt;
    const jobject activity = isStatic ? nullptr : Activity(env);
    if (!isStatic && !activity) return std::nullopt;
    const std::vector<jvalue> values = JavaArgs(env, args);
    if (ClearException(env, method)) return std::nullopt;   // out of memory making the arguments

    jobject answer = nullptr;
    if (returns == Returns::Nothing) {
        if (isStatic) env->CallStaticVoidMethodA(class_, id, values.data());
        else env->CallVoidMethodA(activity, id, values.data());
    } else {
        // Text and Object results share this call, since a Java String is an object too; the type
        // is checked afterwards.
        answer = isStatic ? env->CallStaticObjectMethodA(class_, id, values.data())
                          : env->CallObjectMethodA(activity, id, values.data());
    }
    if (ClearException(env, method)) return std::nullopt;
    // The empty text tells a void call that ran from one that could not be made.
    if (returns == Returns::Nothing) return std::string();
    // a null answer, or one that is no text, is no answer: the caller's default stands
    const jclass stringClass = env->FindClass("java/lang/String");
    // The null check is needed on its own, because IsInstanceOf answers true for a null object.
    if (!answer || !stringClass || !env->IsInstanceOf(answer, stringClass)) {
        DropLookupError(env);
        return std::nullopt;
    }
    // The text is copied out before the frame's destructor releases the Java string.
    return FromJavaString(env, static_cast<jstring>(answer));
}
