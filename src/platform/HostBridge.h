// HostBridge — the game's calls into the host activity, by method name and JNI signature.
//
// The host never calls the game; whatever it produces later is polled. A call that cannot be
// made answers nothing and the caller keeps its default.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using HostArg = std::variant<std::string, int>;

class HostBridge {
public:
    virtual                 ~HostBridge() = default;

    // an instance method of the activity reached through "Get_Activity"; a void method answers ""
    virtual std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                                    const std::vector<HostArg>& args) = 0;
    // a static method of the host activity class
    virtual std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                                  const std::vector<HostArg>& args) = 0;

    // the bridge in use: the null bridge until one is installed
    static HostBridge&      Current();
    static void             Install(std::unique_ptr<HostBridge> bridge);
};

// Nothing can be called: every default stands.
class NullHostBridge : public HostBridge {
public:
    std::optional<std::string> CallInstance(std::string_view, std::string_view,
                                            const std::vector<HostArg>&) override { return std::nullopt; }
    std::optional<std::string> CallStatic(std::string_view, std::string_view,
                                          const std::vector<HostArg>&) override { return std::nullopt; }
};
