#include "support/PngFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

std::optional<PngSize> ReadPngSize(const std::string& path) {
    // signature (8), IHDR length (4) and type (4), then width and height, big-endian
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<uint8_t, 24> head{};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const auto bigEndian = [&](std::size_t at) {
        return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
    };
    return PngSize{bigEndian(16), bigEndian(20)};
}
