/*
 * Starts the Java activity in a fixed order and then passes host calls to it, noting each in the
 * journal. Start gets the machine, binds the natives, checks the activity class, hands it the
 * options as JSON through configure, and asks for language and country; a failure up to configure
 * returns null with a message. Start talks to bridge_ directly, so its own calls leave no journal
 * entry, while CallInstance and CallStatic go through Record.
 */
#include "host/JavaHost.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "host/HostPlayer.h"
#include "host/JavaNatives.h"
#include "host/JavaVm.h"
#include "platform/HostCalls.h"
#include "platform/HostMethods.h"

namespace {

// the activity's set-up, static on its class
constexpr std::string_view kConfigure = "configure";
constexpr std::string_view kConfigureSignature = "(Ljava/lang/String;)V";

engine::Array* TextArray(const std::vector<std::string>& texts) {
    engine::Array* array = engine::Array::create();
    for (const std::string& text : texts) array->addObject(engine::String::create(text));
    return array;
}

} // namespace

std::string JavaHost::OptionsJson(const DesktopHostOptions& options, const std::vector<std::string>& resourceRoots) {
    engine::Dictionary* json = engine::Dictionary::create();
    std::string writable = options.writablePath;
    // A slash is added so that file names can be appended directly: "/tmp/save" becomes
    // "/tmp/save/". An empty path stays empty, as a lone slash would mean the root folder.
    if (!writable.empty() && writable.back() != '/') writable += '/';
    json->setObject(engine::String::create(options.language), "language");
    json->setObject(engine::String::create(options.country), "country");
    json->setObject(engine::String::create(writable), "writablePath");
    json->setObject(TextArray(resourceRoots), "resourceRoots");
    json->setObject(engine::Boolean::create(options.launchUrls), "launchUrls");
    json->setObject(engine::Boolean::create(options.videoReady), "videoReady");
    json->setObject(engine::Number::create(options.videoSeconds), "videoSeconds");
    json->setObject(engine::Number::create(options.signInSeconds), "signInSeconds");
    json->setObject(engine::Number::create(options.cloudLoadSeconds), "cloudLoadSeconds");
    json->setObject(TextArray(options.installedApps), "installedApps");
    json->setObject(engine::String::create(options.installedAppsFile), "installedAppsFile");
    json->setObject(engine::String::create(options.playerId), "playerId");
    return engine::Json::print(json);
}

std::unique_ptr<JavaHost> JavaHost::Start(const DesktopHostOptions& options,
                                          const std::vector<std::string>& resourceRoots, std::string& error,
                                          const std::string& classPath, const std::vector<std::string>& extraClassPath) {
    JavaVM* const vm = JavaVm::Shared(error, extraClassPath);
    if (!vm) return nullptr;
    const std::string& activityClass = classPath;
    if (activityClass.empty()) {
        error = "The configuration names no host activity class (host.activity_class).";
        return nullptr;
    }
    // Bound before the activity is called for the first time, because a Java native method that
    // runs unbound throws UnsatisfiedLinkError.
    if (!RegisterJavaNatives(JavaVm::Env(), activityClass, error)) return nullptr;

    // The constructor is private, so std::make_unique cannot be used here. The journal's time zero
    // is also set now, before configure runs.
    std::unique_ptr<JavaHost> host(new JavaHost(vm, activityClass, options));
    if (!host->bridge_.HasHostClass()) {
        error = "The Java host has no class " + activityClass + " (class path " + JavaVm::HostJarPath() + ").";
        return nullptr;
    }
    // the install's player, settled as the desktop host settles it
    DesktopHostOptions settled = options;
    // A player id given in the options wins; only an empty one is settled. The result goes into a
    // copy, and the caller's options stay as they were.
    if (settled.playerId.empty()) settled.playerId = SettlePlayerId(options.writablePath, options.seed);
    // The test is whether there is an answer, not what it says: an empty string still counts as
    // success, and only nullopt stops the start.
    if (!host->bridge_.CallStatic(kConfigure, kConfigureSignature, {OptionsJson(settled, resourceRoots)})) {
        error = "The Java host " + activityClass + " could not be configured (see the log above).";
        return nullptr;
    }
    // the facts a session record names, asked without a journal line
    const auto fact = [&](const HostMethod& method, const char* fallback) {
        // The fallback stands in only when the call gives no answer; an empty answer is kept as it
        // is.
        return host->bridge_.CallInstance(method.name, method.signature, {}).value_or(fallback);
    };
    host->language_ = fact(HostMethods::GetPreferredLanguage, "en");
    host->country_ = fact(HostMethods::GetISOCountry, "US");
    return host;
}

JavaHost::JavaHost(JavaVM* vm, const std::string& classPath, const DesktopHostOptions& options)
    : bridge_(vm, classPath), startedAt_(engine::Clock::shared().now()) {
    journal_.setEcho(options.logCalls);
    journal_.setKept(options.keepJournal);
}

// The cast gives null when the installed bridge is of another type, the null bridge included.
JavaHost* JavaHost::Installed() { return dynamic_cast<JavaHost*>(&HostBridge::Current()); }

std::optional<std::string> JavaHost::CallInstance(std::string_view method, std::string_view signature,
                                                  const std::vector<HostArg>& args) {
    // The bridge call is an argument, so it has finished before Record runs: the entry's time is
    // when the answer came, and a call made from within this one is journalled ahead of it.
    return Record(method, signature, args, bridge_.CallInstance(method, signature, args));
}

std::optional<std::string> JavaHost::CallStatic(std::string_view method, std::string_view signature,
                                                const std::vector<HostArg>& args) {
    return Record(method, signature, args, bridge_.CallStatic(method, signature, args));
}

std::optional<std::string> JavaHost::Record(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args, std::optional<std::string> answer) {
    const double t = engine::Clock::shared().now() - startedAt_;
    // A void method's answer is journalled as no value, so its empty string cannot be mistaken for
    // a returned one; the caller still receives the answer unchanged.
    journal_.add({t, std::string(method), args, HostReturnsValue(signature) ? answer : std::nullopt});
    return answer;
}
