// HostJournal — every host call with its arguments and answer, for tests and --log-host.
//
// Tests read what it keeps; the program keeps nothing (a long session would pile calls up) and
// only echoes each call when --log-host asks.
#pragma once

#include "platform/HostBridge.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HostCallRecord {
    double                  t = 0;                  // clock seconds since the host started
    std::string             method;
    std::vector<HostArg>    args;
    std::optional<std::string> answer;              // null for a void call or one that failed
};

class HostJournal {
public:
    // recording; with echo on each record is also written to stderr as one JSON line, and it is
    // kept only while keeping is on
    void                    add(HostCallRecord record);
    void                    setEcho(bool on) { echo_ = on; }
    void                    setKept(bool on);

    // reading
    const std::vector<HostCallRecord>& all() const { return records_; }
    std::vector<HostCallRecord> calls(std::string_view method) const;

    // {"t": 7.017, "method": "GooglePlusLogIn", "args": [], "answer": null}
    static std::string      JsonLine(const HostCallRecord& record);

private:
    std::vector<HostCallRecord> records_;
    bool                    echo_ = false;
    bool                    kept_ = true;
};
