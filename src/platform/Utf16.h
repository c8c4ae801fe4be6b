// Utf16 — UTF-8 to and from UTF-16, for texts that cross into Java.
//
// JNI's own UTF calls speak modified UTF-8, which writes characters beyond the basic plane as two
// three-byte halves; going through UTF-16 keeps every character whole. Broken input becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string              Utf8ToUtf16(std::string_view text);
std::string                 Utf16ToUtf8(std::u16string_view text);
