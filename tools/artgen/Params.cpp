/*
 * Converts an entry's string parameters to typed values while collecting two things: the keys
 * asked for and the errors met. A getter that meets an unusable value records an error and still
 * returns a usable one, so painting goes on and several mistakes can surface in one run. Once the
 * painter is done, problems() joins those errors with the keys nobody read.
 */
#include "Params.h"

#include <cstdlib>

namespace artgen {

std::string Params::text(const std::string& key, const std::string& fallback) {
    read_.insert(key);
    const auto it = entry_.params.find(key);
    return it == entry_.params.end() ? fallback : it->second;
}

double Params::number(const std::string& key, double fallback) {
    if (!has(key)) { read_.insert(key); return fallback; }
    const std::string value = text(key);
    char* end = nullptr;
    const double parsed = std::strtod(value.c_str(), &end);
    // strtod stops at the first character it can't use, so "12px" leaves end on 'p' and fails. An
    // empty value leaves end on the terminator, hence its own test.
    if (value.empty() || *end != '\0') {
        fail(key + "=" + value + " is not a number");
        return fallback;
    }
    return parsed;
}

int Params::integer(const std::string& key, int fallback) {
    // Text that is no number comes back from number() as the whole fallback, so it gives one
    // error, not two. "3.0" passes as 3; "3.5" fails.
    const double value = number(key, fallback);
    if (value != static_cast<int>(value)) {
        fail(key + " must be a whole number");
        return fallback;
    }
    return static_cast<int>(value);
}

Rgba Params::colour(const std::string& key, const Rgba& fallback) {
    if (!has(key)) { read_.insert(key); return fallback; }
    const std::string value = text(key);
    const auto parsed = parseColour(value);
    if (!parsed) {
        fail(key + "=" + value + " is not a colour (#rrggbb or #rrggbbaa)");
        return fallback;
    }
    return *parsed;
}

bool Params::flag(const std::string& key, bool fallback) {
    if (!has(key)) { read_.insert(key); return fallback; }
    const std::string value = text(key);
    if (value == "yes" || value == "true" || value == "1") return true;
    if (value == "no" || value == "false" || value == "0") return false;
    fail(key + "=" + value + " is not yes or no");
    return fallback;
}

std::vector<double> Params::numbers(const std::string& key, const std::vector<double>& fallback) {
    if (!has(key)) { read_.insert(key); return fallback; }
    const std::string value = text(key);
    std::vector<double> parsed;
    const char* at = value.c_str();
    for (;;) {
        char* end = nullptr;
        parsed.push_back(std::strtod(at, &end));
        // Catches an item without digits, such as the one after a trailing comma, and stray text
        // behind a number.
        if (end == at || (*end != ',' && *end != '\0')) break;
        if (*end == '\0') {
            // The fallback's length sets the count, so callers can index the result without
            // checking its size. For a four-number fallback, "40,300" parses to two and is
            // refused.
            if (parsed.size() == fallback.size()) return parsed;
            break;
        }
        at = end + 1;
    }
    fail(key + "=" + value + " is not " + std::to_string(fallback.size()) + " numbers separated by commas");
    return fallback;
}

std::string Params::choice(const std::string& key, const std::vector<std::string>& allowed) {
    // The first allowed name is both the default and the replacement for a bad value, so the list
    // must not be empty.
    const std::string value = text(key, allowed.front());
    for (const auto& name : allowed)
        if (name == value) return value;
    std::string list;
    for (const auto& name : allowed) list += (list.empty() ? "" : ", ") + name;
    fail(key + "=" + value + " is not one of: " + list);
    return allowed.front();
}

void Params::fail(const std::string& what) { errors_.push_back(what); }

std::vector<std::string> Params::problems() const {
    std::vector<std::string> all = errors_;
    // A key read only on a branch the painter didn't take is reported too: a panel with
    // headerheight but no header gets an error for it. has() alone doesn't count as reading.
    for (const auto& [key, value] : entry_.params)
        if (!read_.count(key)) all.push_back("unknown parameter '" + key + "' for kind " + entry_.kind);
    return all;
}

} // namespace artgen
