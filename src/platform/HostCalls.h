// HostCalls — the helpers every caller of the host goes through.
//
// A call names its method by its table entry; when the call cannot be made (no bridge, a missing
// method, arguments that do not fit the signature) the caller's default stands.
#pragma once

#include "platform/HostBridge.h"
#include "platform/HostMethods.h"

#include <optional>
#include <string>
#include <vector>

// the raw answer, or nothing when the call could not be made; a void method answers ""
std::optional<std::string>  HostCall(const HostMethod& method, const std::vector<HostArg>& args = {});

// typed calls with the caller's default
std::string                 HostCallString(const HostMethod& method, const std::vector<HostArg>& args,
                                           const std::string& defaultValue);
int                         HostCallInt(const HostMethod& method, const std::vector<HostArg>& args,
                                        int defaultValue);                // the answer read by atoi
bool                        HostCallFlag(const HostMethod& method, const std::vector<HostArg>& args = {});
                                                                          // the answer read as an integer is 1
void                        HostCallVoid(const HostMethod& method, const std::vector<HostArg>& args = {});

// whether args fit the parameter list of a JNI signature (only String and int parameters exist)
bool                        HostArgsFit(std::string_view signature, const std::vector<HostArg>& args);
// whether a JNI signature returns a value
bool                        HostReturnsValue(std::string_view signature);
