/*
 * Checks a host call against its JNI signature, sends it to the current bridge and converts the
 * text that comes back. The typed helpers run through HostCall, so arguments that do not fit never
 * reach a bridge. An empty optional means no answer, and only then does the caller's default
 * apply.
 */
#include "platform/HostCalls.h"

#include "engine/base/Log.h"

#include <cstdlib>

namespace {

// one parameter of a JNI signature: 'I' for int, 'S' for String, 0 for anything else
char NextParameter(std::string_view& params) {
    if (params.empty()) return 0;
    const char head = params.front();
    if (head == 'I') {
        params.remove_prefix(1);
        return 'I';
    }
    constexpr std::string_view kString = "Ljava/lang/String;";
    if (params.substr(0, kString.size()) == kString) {
        params.remove_prefix(kString.size());
        return 'S';
    }
    // An unknown type cannot be skipped reliably, so parsing ends here; the 0 matches no argument
    // and the fit fails.
    params = {};
    return 0;
}

// the answer of a method that returns one; a void method leaves the default in place
std::optional<std::string> ValueCall(const HostMethod& method, const std::vector<HostArg>& args) {
    std::optional<std::string> answer = HostCall(method, args);
    // A void method answers "", which would otherwise replace the default: atoi would read it as
    // 0.
    return HostReturnsValue(method.signature) ? answer : std::nullopt;
}

} // namespace

// Takes one parameter off the list for each argument. For "(Ljava/lang/String;II)V" the list is
// "Ljava/lang/String;II", which fits a string and two ints in that order; with only one int, an
// "I" is left over and the final check fails.
bool HostArgsFit(std::string_view signature, const std::vector<HostArg>& args) {
    const size_t open = signature.find('(');
    const size_t close = signature.find(')');
    if (open != 0 || close == std::string_view::npos) return false;
    std::string_view params = signature.substr(1, close - 1);
    for (const HostArg& arg : args) {
        const char kind = NextParameter(params);
        const bool fits = (kind == 'S' && std::holds_alternative<std::string>(arg)) ||
                          (kind == 'I' && std::holds_alternative<int>(arg));
        if (!fits) return false;
    }
    return params.empty();
}

bool HostReturnsValue(std::string_view signature) {
    const size_t close = signature.find(')');
    return close != std::string_view::npos && signature.substr(close + 1) != "V";
}

std::optional<std::string> HostCall(const HostMethod& method, const std::vector<HostArg>& args) {
    if (!HostArgsFit(method.signature, args)) {
        // a JNI call with arguments that do not fit would crash on a phone: refuse it here too
        engine::log("host call %.*s: arguments do not fit %.*s", static_cast<int>(method.name.size()),
                    method.name.data(), static_cast<int>(method.signature.size()), method.signature.data());
        return std::nullopt;
    }
    HostBridge& bridge = HostBridge::Current();
    return method.isStatic ? bridge.CallStatic(method.name, method.signature, args)
                           : bridge.CallInstance(method.name, method.signature, args);
}

std::string HostCallString(const HostMethod& method, const std::vector<HostArg>& args,
                           const std::string& defaultValue) {
    return ValueCall(method, args).value_or(defaultValue);
}

// The default covers a missing answer only: text that is not a number reads as 0, whatever the
// default.
int HostCallInt(const HostMethod& method, const std::vector<HostArg>& args, int defaultValue) {
    const std::optional<std::string> answer = ValueCall(method, args);
    return answer ? std::atoi(answer->c_str()) : defaultValue;
}

bool HostCallFlag(const HostMethod& method, const std::vector<HostArg>& args) {
    return HostCallInt(method, args, 0) == 1;
}

void HostCallVoid(const HostMethod& method, const std::vector<HostArg>& args) { HostCall(method, args); }
