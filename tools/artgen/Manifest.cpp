/*
 * Reads the text form of a manifest, one image per line, into ImageEntry records. loadManifest
 * fetches the file and parseManifest takes each line through splitWords, parseSize and
 * languageKey; a bad line adds an error with its number and is skipped, so a result can hold both
 * images and errors. inLanguage later lays one language's words over the shared parameters.
 */
#include "Manifest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace artgen {

namespace {

// Splits a line into words; double quotes keep spaces inside a value, and a '#' that starts a word ends the
// line (inside a word it is text: colours are written key=#rrggbb).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::string word;
    // inWord is kept apart from word being empty, so that a pair of quotes with nothing inside
    // still counts as a word.
    bool inQuotes = false, inWord = false;
    for (char c : line) {
        if (inQuotes) {
            if (c == '"') inQuotes = false;
            else word += c;
            continue;
        }
        if (c == '#' && !inWord) break;
        // A quote may open in the middle of a word: text="Play now" becomes the single word
        // text=Play now.
        if (c == '"') { inQuotes = true; inWord = true; continue; }
        // '\r' counts as a space because the file is read in binary mode and may have Windows line
        // ends.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        word += c;
        inWord = true;
    }
    if (inQuotes) { error = "unclosed quote"; return false; }
    if (inWord) words.push_back(word);
    return true;
}

bool parseSize(const std::string& word, double& w, double& h) {
    const auto x = word.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == word.size()) return false;
    const std::string ws = word.substr(0, x), hs = word.substr(x + 1);
    char* end = nullptr;
    w = std::strtod(ws.c_str(), &end);
    // The number has to use up its whole half: "640x360" gives 640 and 360, while "640x360px"
    // stops at the 'p' and is refused.
    if (*end != '\0') return false;
    h = std::strtod(hs.c_str(), &end);
    if (*end != '\0') return false;
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

// key@lang: a language is two or three lower-case letters, and it words a parameter the image already has
// (given before it on the line), so a form cannot carry words the others lack
bool languageKey(const std::string& key, size_t at, const std::map<std::string, std::string>& params,
                 std::string& error) {
    const std::string base = key.substr(0, at), language = key.substr(at + 1);
    const bool letters = std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    // The length test also catches an empty language, which all_of accepts. A second '@' ends up
    // in the language part and fails the letter test.
    if (!letters || language.size() < 2 || language.size() > 3) {
        error = "'" + key + "': a language is two or three lower-case letters";
        return false;
    }
    if (!params.count(base)) {
        error = "'" + key + "' needs '" + base + "' before it";
        return false;
    }
    return true;
}

} // namespace

ImageEntry ImageEntry::inLanguage(const std::string& language) const {
    // Works on a copy, so the manifest stays unchanged. A language without an entry gives the
    // shared form.
    ImageEntry form = *this;
    form.languages.clear();
    if (const auto it = languages.find(language); it != languages.end())
        for (const auto& [key, value] : it->second) form.params[key] = value;
    return form;
}

const ImageEntry* Manifest::find(const std::string& name) const {
    // The pointer refers into images and is valid only while that vector is not changed.
    for (const auto& entry : images)
        if (entry.name == name) return &entry;
    return nullptr;
}

ParseResult parseManifest(const std::string& text) {
    ParseResult result;
    std::set<std::string> seen;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto fail = [&](const std::string& what) {
            result.errors.push_back("line " + std::to_string(number) + ": " + what);
        };
        std::vector<std::string> words;
        std::string error;
        if (!splitWords(line, words, error)) { fail(error); continue; }
        if (words.empty()) continue;
        if (words.size() < 3) { fail("expected: name WxH kind [key=value ...]"); continue; }

        ImageEntry entry;
        entry.name = words[0];
        entry.line = number;
        // Five characters are the minimum, so ".png" alone is refused.
        if (entry.name.size() < 5 || entry.name.substr(entry.name.size() - 4) != ".png") {
            fail("image name must end in .png: " + entry.name);
            continue;
        }
        if (!parseSize(words[1], entry.width, entry.height)) {
            fail("bad size '" + words[1] + "' (want WxH in design units)");
            continue;
        }
        entry.kind = words[2];
        bool good = true;
        for (size_t i = 3; i < words.size(); ++i) {
            // Splits at the first '=', so a value may contain more of them.
            const auto eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                fail("expected key=value, got '" + words[i] + "'");
                good = false;
                break;
            }
            const std::string key = words[i].substr(0, eq), value = words[i].substr(eq + 1);
            const auto at = key.find('@');
            if (at != std::string::npos && !languageKey(key, at, entry.params, error)) {
                fail(error);
                good = false;
                break;
            }
            // text=Play goes to params, text@ko=... to languages["ko"] under the same key, text.
            // Duplicates are therefore checked separately for each language.
            auto& into = at == std::string::npos ? entry.params : entry.languages[key.substr(at + 1)];
            if (!into.emplace(key.substr(0, at), value).second) {
                fail("parameter '" + key + "' given twice");
                good = false;
                break;
            }
        }
        if (!good) continue;
        // The name is recorded only once the line has passed, so a faulty line does not block a
        // later good one with the same name.
        if (!seen.insert(entry.name).second) { fail("image listed twice: " + entry.name); continue; }
        result.manifest.images.push_back(std::move(entry));
    }
    return result;
}

ParseResult loadManifest(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ParseResult result;
        result.errors.push_back("cannot read manifest " + path);
        return result;
    }
    std::ostringstream text;
    // An empty file inserts nothing and leaves the text empty, which parses to a manifest without
    // images or errors.
    text << file.rdbuf();
    return parseManifest(text.str());
}

} // namespace artgen
