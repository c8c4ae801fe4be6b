/*
 * Formats diagnostics into single lines and sends each to the sink, or to standard error when none
 * is set. All settings, the message-box journal and the keys already logged live in one shared
 * state, which takes no lock. A message box is journalled if journals are kept, then logged, then
 * handed to the presenter if there is one.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <set>

namespace engine {

namespace {

struct LogState {
    std::function<void(const std::string&)> sink;
    std::function<void(const MessageBoxEntry&)> presenter;
    std::vector<MessageBoxEntry> journal;
    std::set<std::string> said;           // the keys of logOnce
    bool verbose = true;
    bool journalsKept = true;
};

LogState& state() {
    // Built on first use, so logging from another file's static initialisation finds it ready.
    static LogState s;
    return s;
}

void writeLine(std::string line) {
    // one call is one line: a trailing newline from the format is dropped, not doubled
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (state().sink) {
        state().sink(line);
        return;
    }
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void writeFormatted(const char* format, va_list args) {
    // Measuring uses up a va_list, so it works on a copy and leaves args for the real formatting.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        // One extra byte for the terminator vsnprintf writes, trimmed off after: "n=%d" with 42
        // measures 4, grows to 5 and ends at 4.
        line.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<std::size_t>(length));
    }
    writeLine(std::move(line));
}

} // namespace

void log(const char* format, ...) {
    if (!format) return;
    va_list args;
    va_start(args, format);
    writeFormatted(format, args);
    va_end(args);
}

void logDebug(const char* format, ...) {
    // not even formatted when nobody reads it: some lines carry a whole record
    if (!format || !state().verbose) return;
    va_list args;
    va_start(args, format);
    writeFormatted(format, args);
    va_end(args);
}

void logOnce(const std::string& key, const char* format, ...) {
    // The key alone decides: a second call with the same key is silent even if its text differs. A
    // null format returns before the key is recorded.
    if (!format || !state().said.insert(key).second) return;
    va_list args;
    va_start(args, format);
    writeFormatted(format, args);
    va_end(args);
}

void setLogVerbose(bool on) { state().verbose = on; }

bool isLogVerbose() { return state().verbose; }

void setJournalsKept(bool on) {
    state().journalsKept = on;
    if (!on) state().journal.clear();
}

bool areJournalsKept() { return state().journalsKept; }

void setLogSink(std::function<void(const std::string& line)> sink) { state().sink = std::move(sink); }

void messageBox(const std::string& text, const std::string& title) {
    // A local entry, so the reference given to the presenter stays valid even if the presenter
    // clears the journal.
    const MessageBoxEntry entry{title, text};
    if (state().journalsKept) state().journal.push_back(entry);
    log("MessageBox [%s] %s", title.c_str(), text.c_str());
    // copied: a presenter may replace itself while it runs
    const auto presenter = state().presenter;
    if (presenter) presenter(entry);
}

void setMessageBoxPresenter(std::function<void(const MessageBoxEntry&)> presenter) {
    state().presenter = std::move(presenter);
}

const std::vector<MessageBoxEntry>& messageBoxJournal() { return state().journal; }

void clearMessageBoxJournal() { state().journal.clear(); }

} // namespace engine
