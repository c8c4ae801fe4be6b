// Manifest — the sound list: which file name is made by which recipe.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct SoundEntry {
    std::string file;    // the name the game opens, e.g. "kick.mp3" (WAV data whatever the extension)
    std::string recipe;  // a name of the recipe table
};

struct ManifestResult {
    std::vector<SoundEntry>  entries;
    std::vector<std::string> errors;  // "line N: ..." for every bad line
    bool ok() const { return errors.empty(); }
};

// parsing: one "file recipe" pair a line, '#' starts a comment; unknown recipes, duplicate files,
// names with a path in them and lines of the wrong shape are errors
ManifestResult parseManifest(const std::string& text);
ManifestResult loadManifest(const std::string& path);

} // namespace soundgen
