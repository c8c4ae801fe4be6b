// Base64 — the standard alphabet with padding; decoding is strict.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string                 Base64Encode(std::string_view bytes);
// nothing when the text is not canonical base64 (wrong length, a foreign character, misplaced padding)
std::optional<std::string>  Base64Decode(std::string_view text);
