// MappedFile — a file's bytes, read-only, mapped rather than read.
//
// Only the pages someone looks at take memory, and being the file's own the system may take them
// back and read them again. For large files read here and there (fonts: a few hundred glyphs of a
// 4.6 MB face). Replaced by a rename, the file keeps its old bytes here; one cut short in place
// would fault, so it is for files the program ships, not ones it writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
public:
    explicit            MappedFile(const std::string& path);   // empty when it cannot be read
                        ~MappedFile();
                        MappedFile(const MappedFile&) = delete;
    MappedFile&         operator=(const MappedFile&) = delete;

    // the bytes
    const uint8_t*      data() const { return mapped_ ? mapped_ : read_.data(); }
    std::size_t         size() const { return mapped_ ? size_ : read_.size(); }
    bool                empty() const { return size() == 0; }

private:
    const uint8_t*      mapped_ = nullptr;
    std::size_t         size_ = 0;
    std::vector<uint8_t> read_;         // where mapping is refused, the file read whole
};

} // namespace engine
