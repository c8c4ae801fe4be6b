/*
 * Reads built assets for the tests and hands back plain values, so a test can judge a file by its
 * contents. The JSON and WAV readers both start from readFile, which loads the whole file in
 * binary mode, so sizes and offsets match the bytes on disk. readWav then walks the chunks,
 * collecting format and samples in whatever order they come, and judges the combination only after
 * the walk. Failures come back as an empty or null result; readWav also fills in why.
 */
#include "AssetFiles.h"

#include <fstream>
#include <sstream>

namespace asset_test {
namespace {

// Each char goes through uint8_t first, because a signed char of 0x80 or more would spread its
// sign over the higher bytes. Bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller must have
// checked that at + 3 is inside the string.
std::uint32_t le32(const std::string& d, std::size_t at) {
    return std::uint32_t(std::uint8_t(d[at])) | std::uint32_t(std::uint8_t(d[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(d[at + 2])) << 16 | std::uint32_t(std::uint8_t(d[at + 3])) << 24;
}

std::uint16_t le16(const std::string& d, std::size_t at) {
    return std::uint16_t(std::uint8_t(d[at]) | std::uint8_t(d[at + 1]) << 8);
}

} // namespace

std::string builtAsset(const std::string& relative) { return std::string(QUORVEL_ASSET_DIR) + "/" + relative; }

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

JsonPtr loadJson(const std::string& path) {
    const auto text = readFile(path);
    if (!text) return nullptr;
    return JsonPtr(cJSON_Parse(text->c_str()));
}

std::vector<std::pair<std::string, std::string>> stringMembers(const cJSON* object) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const cJSON* item = object ? object->child : nullptr; item; item = item->next)
        out.emplace_back(item->string ? item->string : "",
                         cJSON_IsString(item) ? item->valuestring : "<not a string>");
    return out;
}

std::optional<Wav> readWav(const std::string& path, std::string& why) {
    const auto data = readFile(path);
    if (!data) { why = "cannot read"; return std::nullopt; }
    const std::string& d = *data;
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) {
        why = "no RIFF/WAVE header";
        return std::nullopt;
    }
    // The RIFF size leaves out its own 8-byte header: a 144-byte file must store 136.
    if (le32(d, 4) + 8 != d.size()) { why = "RIFF size does not match the file"; return std::nullopt; }

    Wav wav;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::string id = d.substr(at, 4);
        const std::uint32_t size = le32(d, at + 4);
        const std::size_t body = at + 8;
        if (body + size > d.size()) { why = "chunk " + id + " runs past the end"; return std::nullopt; }
        if (id == "fmt " && size >= 16) {
            wav.format = le16(d, body);
            wav.channels = le16(d, body + 2);
            wav.rate = static_cast<int>(le32(d, body + 4));
            const std::uint32_t byteRate = le32(d, body + 8);
            const int blockAlign = le16(d, body + 12);
            wav.bitsPerSample = le16(d, body + 14);
            // For 16-bit stereo at 44100 the block is 2 * 16 / 8 = 4 bytes and the byte rate
            // 176400.
            if (blockAlign != wav.channels * wav.bitsPerSample / 8 ||
                byteRate != std::uint32_t(wav.rate) * std::uint32_t(blockAlign)) {
                why = "inconsistent format chunk";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (size % 2) { why = "odd data size"; return std::nullopt; }
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(le16(d, body + 2 * i));
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: a body at 20 of
        // size 5 puts the next chunk at 26.
        at = body + size + (size % 2);
    }
    if (!haveFormat || !haveData) { why = "missing fmt or data chunk"; return std::nullopt; }
    if (wav.format != 1 || wav.bitsPerSample != 16) { why = "not 16-bit PCM"; return std::nullopt; }
    // The range test comes first, so the remainder is never taken with zero channels.
    if (wav.channels < 1 || wav.channels > 2 || wav.samples.size() % wav.channels) {
        why = "bad channel layout";
        return std::nullopt;
    }
    return wav;
}

} // namespace asset_test
