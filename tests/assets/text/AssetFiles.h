// AssetFiles — what the asset tests read: built asset paths, whole files, JSON documents and WAV data.
#pragma once

#include <cJSON.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace asset_test {

// paths in the build's asset folder (QUORVEL_ASSET_DIR)
std::string builtAsset(const std::string& relative);

// a whole file, or nothing when it cannot be read
std::optional<std::string> readFile(const std::string& path);

struct JsonDeleter { void operator()(cJSON* j) const { cJSON_Delete(j); } };
using JsonPtr = std::unique_ptr<cJSON, JsonDeleter>;

// a parsed JSON file; null when unreadable or malformed
JsonPtr loadJson(const std::string& path);

// the members of a JSON object as key and text pairs, in file order; every non-string value gives
// the text "<not a string>"
std::vector<std::pair<std::string, std::string>> stringMembers(const cJSON* object);

// a RIFF/WAVE file read on its own terms (independent of the generator's writer)
struct Wav {
    int                       format = 0;     // 1 is PCM
    int                       channels = 0;
    int                       rate = 0;
    int                       bitsPerSample = 0;
    std::vector<std::int16_t> samples;        // interleaved
    double seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0.0; }
};

// reads the chunks of a WAV file; nothing, with a reason, when it is not well-formed 16-bit PCM
std::optional<Wav> readWav(const std::string& path, std::string& why);

} // namespace asset_test
