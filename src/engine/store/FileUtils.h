// FileUtils — where files are found and where the game may write.
//
// A name is looked up under each resource root (first wins) joined with each search path in
// order, then as given. A name once found, and the full path of an asset (a file under a root, outside
// the writable folder), are remembered until the roots or search paths change, so a new language's
// folder is never answered from the old one. The writable folder holds the store and
// everything the game writes.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils&   shared();

    // lookup
    void                setResourceRoots(std::vector<std::string> roots);
    void                setSearchPaths(std::vector<std::string> paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    std::string         fullPathForFilename(const std::string& name) const;   // empty when not found
    bool                isFileExist(const std::string& path) const;
    // a folder with the folder of a language in front of it: ("hd", "ko-KR") -> {"hd/ko", "hd"}; a code
    // that does not start with two or three letters adds none
    static std::vector<std::string> languageSearchPaths(const std::string& folder, const std::string& language);

    // reading and writing whole files
    std::string         getStringFromFile(const std::string& name) const;     // empty when unreadable
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;
    // a file's bytes by its full path, read to its end without looking anything up (so from any
    // thread); false when it cannot be read whole. Only a regular file is read, and opening never
    // waits (a folder, a FIFO, a device are refused); why says what failed
    static bool         readBytes(const std::string& fullPath, std::vector<uint8_t>& bytes);
    static bool         readText(const std::string& fullPath, std::string& text, std::string& why);
    bool                writeStringToFile(const std::string& data, const std::string& path) const;
    bool                createDirectory(const std::string& path) const;

    // the writable folder (always ends with '/')
    void                setWritablePath(const std::string& dir);
    const std::string&  getWritablePath() const { return writablePath_; }
    // the program's folder in the user's data: $XDG_DATA_HOME/<folder>/ or $HOME/.local/share/<folder>/;
    // empty when neither names a folder
    static std::string  defaultWritablePath(const std::string& folder);
    // "/", "/usr", "/etc", ... and anything under /proc, /sys, /dev: never a folder to write the game's files in
    static bool         isSystemFolder(const std::string& path);

private:
                        FileUtils();
    bool                isAsset(const std::string& fullPath) const;   // under a root, not the writable folder
    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;   // name or full path -> full path
    std::string         writablePath_;
};

} // namespace engine
