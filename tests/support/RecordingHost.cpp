/*
 * Both bridge entry points end in one function that logs the call and then picks a reply. Replies
 * are tried in a fixed order: the first argument itself for the two data methods, a queued answer,
 * the standing answer, the caller's default text, and last an empty string.
 */
#include "support/RecordingHost.h"

std::optional<std::string> RecordingHost::CallInstance(std::string_view method, std::string_view,
                                                       const std::vector<HostArg>& args) {
    calls_.emplace_back(std::string(method), args);
    // Tested before the set answers, so an answer given for these two methods counts only when a
    // call has no arguments. std::get throws if the first argument is not a string.
    if ((method == "Encode_data" || method == "Decode_data") && !args.empty())
        return std::get<std::string>(args.front());
    // A used-up queue stays in the map, so front() needs the empty test.
    if (const auto queued = once_.find(method); queued != once_.end() && !queued->second.empty()) {
        std::string answer = std::move(queued->second.front());
        queued->second.pop_front();
        return answer;
    }
    if (const auto standing = standing_.find(method); standing != standing_.end()) return standing->second;
    // a text the table lacks: the English default the game passes
    if (method == "getStringFromKey" && args.size() >= 2) return std::get<std::string>(args[1]);
    return std::string();
}

std::optional<std::string> RecordingHost::CallStatic(std::string_view method, std::string_view signature,
                                                     const std::vector<HostArg>& args) {
    return CallInstance(method, signature, args);
}

void RecordingHost::AnswerOnce(const std::string& method, const std::string& answer) {
    once_[method].push_back(answer);
}

void RecordingHost::Answer(const std::string& method, const std::string& answer) { standing_[method] = answer; }

std::vector<std::vector<HostArg>> RecordingHost::Calls(const std::string& method) const {
    std::vector<std::vector<HostArg>> found;
    for (const auto& [name, args] : calls_)
        if (name == method) found.push_back(args);
    return found;
}
