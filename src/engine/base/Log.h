// Log — printf-style diagnostics and the message-box hook.
//
// Lines go to standard error unless a sink is set. Message boxes are always journalled; the
// backend installs a presenter that shows them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// logging
void            log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void            setLogSink(std::function<void(const std::string& line)> sink);   // empty: stderr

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
