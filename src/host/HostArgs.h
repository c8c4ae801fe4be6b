// HostArgs — reading the arguments of a call the host has already checked against its signature.
#pragma once

#include "platform/HostBridge.h"

#include <string>
#include <vector>

inline std::string TextArg(const std::vector<HostArg>& args, size_t index) {
    const std::string* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return text ? *text : std::string();
}

inline int IntArg(const std::vector<HostArg>& args, size_t index) {
    const int* number = index < args.size() ? std::get_if<int>(&args[index]) : nullptr;
    return number ? *number : 0;
}

// the void answer
inline std::optional<std::string> Done() { return std::string(); }
