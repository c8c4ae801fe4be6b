/*
 * Turns the text list of sounds into checked entries. Loading reads the whole file and hands it to
 * the parser, which collects an error per bad line and carries on, so one pass reports them all.
 */
#include "Manifest.h"

#include "Recipes.h"

#include <fstream>
#include <set>
#include <sstream>

namespace soundgen {

ManifestResult parseManifest(const std::string& text) {
    ManifestResult result;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string line;
    // Counts blank and comment lines too, so reported numbers match the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string file, recipe, extra;
        if (!(words >> file)) continue;  // blank or comment
        const std::string where = "line " + std::to_string(number) + ": ";
        // Reading a third word must fail; "kick.mp3 kick loud" is rejected.
        if (!(words >> recipe) || (words >> extra)) {
            result.errors.push_back(where + "expected \"file recipe\"");
            continue;
        }
        if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file == "." ||
            file == "..") {
            result.errors.push_back(where + "file name must not hold a path: " + file);
            continue;
        }
        if (!findRecipe(recipe)) {
            result.errors.push_back(where + "unknown recipe " + recipe);
            continue;
        }
        // Checked last, so a line rejected above does not claim its file name.
        if (!seen.insert(file).second) {
            result.errors.push_back(where + "duplicate file " + file);
            continue;
        }
        result.entries.push_back({file, recipe});
    }
    return result;
}

ManifestResult loadManifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file yields no entries and one error, so ok() is false.
    if (!in) return {{}, {"cannot read " + path}};
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

} // namespace soundgen
