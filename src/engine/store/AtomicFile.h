// AtomicFile — replacing a file so that a crash at any moment leaves the old or the new one whole.
//
// The data goes to a temporary file beside the path, created new under a name no one else uses
// ("<path>.tmp-<pid>-<n>", never through a symbolic link), synced, renamed over the path, and the
// folder synced. Leftovers of a crashed write carry the prefix temporaryPrefix(path).
#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class AtomicWriteStop {
    None,
    BeforeRename,   // tests: leave the temporary file written and stop, as a crash there would
};

// false (and logged, errno telling why) when any step failed; the old file is then untouched
bool            writeFileAtomically(const std::string& path, std::string_view data,
                                    AtomicWriteStop stop = AtomicWriteStop::None);

// what every temporary file of path starts with
std::string     temporaryPrefix(const std::string& path);
// removes the temporary files a crashed write of path left behind; gives how many
int             removeTemporaryLeftovers(const std::string& path);

// The same replacement for data that comes in parts over a while (a log of a session): each part
// goes to the temporary file as it comes, and commit() puts the whole in place. Until then the path
// keeps its old file; a writer that never commits removes its temporary file, and one cut short by
// a crash leaves it to be found under temporaryPrefix(path).
class AtomicFileWriter {
public:
    explicit            AtomicFileWriter(std::string path);    // creates the temporary file
                        ~AtomicFileWriter();
                        AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter&   operator=(const AtomicFileWriter&) = delete;

    // writing: false once any step has failed (every later call too)
    bool                append(std::string_view data);
    bool                commit(AtomicWriteStop stop = AtomicWriteStop::None);

    // the outcome: still good, and the first failed step with its reason ("write: No space left on device")
    bool                ok() const { return error_.empty(); }
    const std::string&  error() const { return error_; }
    const std::string&  temporaryPath() const { return temp_; }

private:
    bool                fail(const char* step, int error);

    const std::string   path_;
    std::string         temp_;
    int                 fd_ = -1;
    bool                finished_ = false;  // committed, or left as a crash would leave it
    std::string         error_;
};

} // namespace engine
