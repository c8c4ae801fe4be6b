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

// false (and logged) when any step failed; the old file is then untouched
bool            writeFileAtomically(const std::string& path, std::string_view data,
                                    AtomicWriteStop stop = AtomicWriteStop::None);

// what every temporary file of path starts with
std::string     temporaryPrefix(const std::string& path);
// removes the temporary files a crashed write of path left behind; gives how many
int             removeTemporaryLeftovers(const std::string& path);

} // namespace engine
