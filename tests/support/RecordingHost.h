// RecordingHost — a host bridge for tests without the desktop host: it records every call, encodes
// with the identity, gives each text its English default, and answers what a test tells it to.
#pragma once

#include "platform/HostBridge.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RecordingHost : public HostBridge {
public:
    // the bridge: static and instance calls are answered alike
    std::optional<std::string> CallInstance(std::string_view method, std::string_view signature,
                                            const std::vector<HostArg>& args) override;
    std::optional<std::string> CallStatic(std::string_view method, std::string_view signature,
                                          const std::vector<HostArg>& args) override;

    // answers: one-time answers are used up first, in order; then the standing answer, else ""
    void                AnswerOnce(const std::string& method, const std::string& answer);
    void                Answer(const std::string& method, const std::string& answer);

    // the arguments of every call of a method, in call order
    std::vector<std::vector<HostArg>> Calls(const std::string& method) const;

private:
    std::map<std::string, std::deque<std::string>, std::less<>> once_;
    std::map<std::string, std::string, std::less<>> standing_;
    std::vector<std::pair<std::string, std::vector<HostArg>>> calls_;
};
