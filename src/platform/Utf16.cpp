/*
 * Converts text between UTF-8 and UTF-16 one character at a time. One direction peels code points
 * off the front of the view and writes one or two units for each; the other joins surrogate pairs
 * and writes one to four bytes. Neither direction reports failure: input that does not decode
 * becomes U+FFFD in place and the conversion carries on behind it.
 */
#include "platform/Utf16.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// one character from the front of text, consuming its bytes; a broken sequence gives U+FFFD and
// consumes only its first byte, so the next character is read from where it starts
char32_t NextCodePoint(std::string_view& text) {
    // The text must not be empty here, since front() has no meaning then; the loop in Utf8ToUtf16
    // checks before each call.
    const auto lead = static_cast<unsigned char>(text.front());
    int length = 0;
    char32_t point = 0;
    // The smallest point that needs this many bytes. C0 80 decodes to 0, below its lowest of 0x80,
    // and so is refused as overlong.
    char32_t lowest = 0;
    if (lead < 0x80) {
        text.remove_prefix(1);
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, lowest = 0x10000;
    }
    // The length is still 0 for a stray continuation byte or a lead from F8 up. The size test must
    // come before the loop, which reads text[i] unchecked.
    if (length == 0 || text.size() < static_cast<size_t>(length)) {
        text.remove_prefix(1);
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            text.remove_prefix(1);
            return kReplacement;
        }
        // Six bits join per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (byte & 0x3F);
    }
    text.remove_prefix(length);
    // overlong forms, surrogate halves and points past the last plane are not characters
    if (point < lowest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return kReplacement;
    return point;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence gives more units than it has bytes: one byte gives one
    // unit, four give two.
    out.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = NextCodePoint(text);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 leaves 0xF600: the upper ten bits give D83D, the lower ten DE00.
            const char32_t offset = point - 0x10000;
            out += static_cast<char16_t>(0xD800 | (offset >> 10));
            out += static_cast<char16_t>(0xDC00 | (offset & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // Only a high half directly before a low one makes a pair; in the reverse order both
        // become U+FFFD.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit - 0xD800) << 10) | char32_t(text[i + 1] - 0xDC00)));
            // The low half is already written as part of the pair.
            ++i;
        } else {
            AppendUtf8(out, high || low ? kReplacement : char32_t(unit));   // a lone half is no character
        }
    }
    return out;
}
