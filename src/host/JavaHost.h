// JavaHost — the game on our Java host activity in the embedded JVM, as on a phone.
//
// Start brings the machine up (once per process), binds the natives the Java side uses, configures
// a fresh activity with the options the desktop host would get, and then answers every host call
// through the JNI bridge. Every call is journalled as the desktop host journals it, so tests and
// --log-host read the same lines on either host.
#pragma once

#include "host/DesktopHost.h"
#include "host/HostJournal.h"
#include "platform/JniHostBridge.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class JavaHost : public HostBridge {
public:
    // the host on the activity class at classPath (a JNI path, from the game's configuration), with
    // extraClassPath beside the host jar on a machine not yet started; null and a message for the
    // user when the machine or the host class cannot be used
    static std::unique_ptr<JavaHost> Start(const DesktopHostOptions& options,
                                           const std::vector<std::string>& resourceRoots, std::string& error,
                                           const std::string& classPath = {},
                                           const std::vector<std::string>& extraClassPath = {});
    // the Java host in use, or null when another bridge is installed
    static JavaHost*        Installed();

    // the bridge
    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override;
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override;

    // the journal
    const HostJournal&      journal() const { return journal_; }
    std::vector<HostCallRecord> calls(std::string_view method) const { return journal_.calls(method); }

    // the device facts the activity reports (asked once at the start, not journalled)
    const std::string&      language() const { return language_; }
    const std::string&      country() const { return country_; }

    // the options as the activity's configure() reads them
    static std::string      OptionsJson(const DesktopHostOptions& options, const std::vector<std::string>& resourceRoots);

private:
                            JavaHost(JavaVM* vm, const std::string& classPath, const DesktopHostOptions& options);
    std::optional<std::string> Record(std::string_view method, std::string_view signature,
                                      const std::vector<HostArg>& args, std::optional<std::string> answer);

    JniHostBridge           bridge_;
    HostJournal             journal_;
    const double            startedAt_;
    std::string             language_;
    std::string             country_;
};
