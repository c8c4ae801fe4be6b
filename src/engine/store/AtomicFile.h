// AtomicFile — replacing a file so that a crash at any moment leaves the old or the new one whole.
//
// The data goes to "<path>.tmp", which is synced, renamed over the path, and the folder synced.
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

} // namespace engine
