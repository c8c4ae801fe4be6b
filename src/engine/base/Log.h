// Log — printf-style diagnostics and the message-box hook.
//
// Lines go to standard error unless a sink is set. Debug lines (what every save or frame reports)
// are written only while verbose is on; the program turns it off unless asked, the engine starts
// with it on. Message boxes are journalled while journals are kept (the program keeps none unless
// asked, tests read them); the backend installs a presenter that shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// logging: log for warnings, errors and the few events worth a line, logDebug for diagnostics
void            log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void            logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// a line said once per key for the life of the program: a file that cannot be used is named once,
// however often it is asked for
void            logOnce(const std::string& key, const char* format, ...) __attribute__((format(printf, 2, 3)));
void            setLogVerbose(bool on);
bool            isLogVerbose();
void            setLogSink(std::function<void(const std::string& line)> sink);   // empty: stderr

// journals: whether the engine's journals (message boxes, sound requests) keep what they see
void            setJournalsKept(bool on);
bool            areJournalsKept();

// message boxes
struct MessageBoxEntry {
    std::string title;
    std::string text;
};
void            messageBox(const std::string& text, const std::string& title);
void            setMessageBoxPresenter(std::function<void(const MessageBoxEntry&)> presenter);
const std::vector<MessageBoxEntry>& messageBoxJournal();
void            clearMessageBoxJournal();

} // namespace engine
