/*
 * Turns bytes into padded base64 text and back. Both directions pass three bytes and four
 * characters at a time through one 24-bit group: the encoder looks up each six-bit value in
 * kAlphabet, and the decoder uses kReverse, the inverse table made from that same alphabet at
 * compile time. No state is kept between calls.
 */
#include "host/Base64.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> reverse{};
    // -1 marks a byte outside the alphabet, because 0 is already the value of 'A'. '=' stays at -1
    // as well.
    for (int& entry : reverse) entry = -1;
    for (size_t i = 0; i < kAlphabet.size(); ++i) reverse[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return reverse;
}
constexpr std::array<int, 256> kReverse = MakeReverse();

} // namespace

std::string Base64Encode(std::string_view bytes) {
    // written in place: every save encodes each record
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* to = out.data();
    for (size_t i = 0; i < bytes.size(); i += 3, to += 4) {
        const size_t left = bytes.size() - i;
        uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        to[0] = kAlphabet[(group >> 18) & 63];
        to[1] = kAlphabet[(group >> 12) & 63];
        // A position that is not written keeps its '=' fill: the single byte "M" (0x4D) gives the
        // values 19 and 16, so "TQ==".
        if (left > 1) to[2] = kAlphabet[(group >> 6) & 63];
        if (left > 2) to[3] = kAlphabet[group & 63];
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only trailing '=' count. In "A=BC" the padding is 0, so the '=' reaches kReverse and is
        // refused.
        const int padding = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        if (padding && !last) return std::nullopt;
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            const int value = j >= 4 - size_t(padding) ? 0 : kReverse[static_cast<unsigned char>(text[i + j])];
            if (value < 0) return std::nullopt;
            group = group << 6 | uint32_t(value);
        }
        // padding must hide zero bits only, so every text has one canonical encoding
        if ((padding == 1 && (group & 0xFF)) || (padding == 2 && (group & 0xFFFF))) return std::nullopt;
        out += char(group >> 16);
        if (padding < 2) out += char(group >> 8 & 0xFF);
        if (padding < 1) out += char(group & 0xFF);
    }
    return out;
}
