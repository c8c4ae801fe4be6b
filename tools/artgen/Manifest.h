// Manifest — the list of every image the game ships: its name, its size in design units and how to draw it.
//
// One image a line:   Name.png  WxH  kind  key=value key="value with spaces" ...
// A '#' that starts a word begins a comment; blank lines are skipped. An image whose art carries words
// gives them again per language, key@lang=value ("caption=START caption@ko=시작"): that language's form
// is drawn under the same name in a folder of the language's code.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace artgen {

struct ImageEntry {
    std::string                        name;    // file name, e.g. "Hero1_A_01.png"
    double                             width  = 0;
    double                             height = 0;
    std::string                        kind;    // which painter draws it
    std::map<std::string, std::string> params;
    int                                line   = 0;
    // per language code, the parameters its form changes
    std::map<std::string, std::map<std::string, std::string>> languages;

    // the entry as drawn for one language (the entry itself for a language it has no form in)
    ImageEntry                         inLanguage(const std::string& language) const;
};

struct Manifest {
    // lookup by file name; null when absent
    const ImageEntry*       find(const std::string& name) const;

    std::vector<ImageEntry> images;
};

struct ParseResult {
    Manifest                 manifest;
    std::vector<std::string> errors;     // "line N: what is wrong"
    bool                     ok() const { return errors.empty(); }
};

// parsing from text or from a file (a file that cannot be read is one error)
ParseResult parseManifest(const std::string& text);
ParseResult loadManifest(const std::string& path);

} // namespace artgen
