/*
 * Turns host calls into JSON lines on stderr and, while keeping is on, into records in memory.
 * Both happen in add, which formats a record before storing it. The two switches are independent,
 * so a call can be echoed without being kept. The text is escaped by hand, byte by byte.
 */
#include "host/HostJournal.h"

#include <cstdio>

namespace {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;   // UTF-8 passes through
            }
        }
    }
    return out + "\"";
}

std::string JsonArg(const HostArg& arg) {
    if (const int* number = std::get_if<int>(&arg)) return std::to_string(*number);
    return JsonString(std::get<std::string>(arg));
}

} // namespace

void HostJournal::add(HostCallRecord record) {
    // The echo must come first, because the push below moves the record away.
    if (echo_) std::fprintf(stderr, "%s\n", JsonLine(record).c_str());
    if (kept_) records_.push_back(std::move(record));
}

void HostJournal::setKept(bool on) {
    kept_ = on;
    if (!on) records_ = {};
}

std::vector<HostCallRecord> HostJournal::calls(std::string_view method) const {
    std::vector<HostCallRecord> found;
    for (const HostCallRecord& record : records_)
        if (record.method == method) found.push_back(record);
    return found;
}

std::string HostJournal::JsonLine(const HostCallRecord& record) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", record.t);
    std::string line = std::string("{\"t\": ") + t + ", \"method\": " + JsonString(record.method) + ", \"args\": [";
    for (size_t i = 0; i < record.args.size(); ++i) line += (i ? ", " : "") + JsonArg(record.args[i]);
    line += "], \"answer\": ";
    // An empty answer prints as "", a missing one as null.
    line += record.answer ? JsonString(*record.answer) : "null";
    return line + "}";
}
