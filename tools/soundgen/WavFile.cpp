/*
 * Encodes a sound as 16-bit PCM WAV in memory, then writes it in one go. Input is checked before
 * anything touches the disk, and the bytes go to a temporary file that is renamed to the final
 * path. Failures return false with the reason in error.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace soundgen {
namespace {

// WAV numbers are little-endian; writing bytes by shifts gives that order on any host.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool writeWav(const std::string& path, const Sound& sound, std::string& error) {
    if (sound.empty() || sound.front().size() == 0) {
        error = path + ": empty sound";
        return false;
    }
    const std::size_t frames = sound.front().size();
    const int rate = sound.front().rate();
    // Frames are interleaved below by one shared index, so each channel must have the same length.
    for (const auto& t : sound)
        if (t.size() != frames || t.rate() != rate) {
            error = path + ": channels differ in length or rate";
            return false;
        }
    const auto channels = static_cast<std::uint16_t>(sound.size());
    // Two bytes per sample: 529200 stereo frames make 2116800 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);

    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after this field: the 44-byte header less its first 8 bytes, plus the
    // data.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::size_t i = 0; i < frames; ++i)
        for (const auto& t : sound) {
            // Clamped first, because a value beyond full scale would not fit 16 bits and would
            // wrap.
            const float v = std::clamp(t.samples()[i], -1.0f, 1.0f);
            put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0f))));
        }

    const std::string temp = path + ".part";
    {
        // The inner scope closes the file before the rename.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp + ": " + ec.message();
        // The message was taken above, as this call overwrites ec.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace soundgen
