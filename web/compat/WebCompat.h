// WebCompat — what Emscripten 3.1.6's C and C++ libraries lack and the program's sources use,
// included before every source of the browser build (cmake/Web.cmake): the floating-point forms
// of std::to_chars (libc++ 14 has only the integer ones) and the declaration of malloc_trim.
#pragma once

#ifdef __cplusplus

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace web_compat {

// text into [first, last), or value_too_large when it does not fit
inline to_chars_result put(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc()};
}

// the fewest significant digits that read back as the same value, as "%g" writes them
template <class Real>
to_chars_result shortest(char* first, char* last, Real value, int mostDigits) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= mostDigits; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const Real back = sizeof(Real) == sizeof(float) ? static_cast<Real>(std::strtof(text, nullptr))
                                                        : static_cast<Real>(std::strtod(text, nullptr));
        if (back == value) break;
    }
    return put(first, last, text, length);
}

} // namespace web_compat

inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::shortest(first, last, value, 17);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::shortest(first, last, value, 9);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    char text[400];
    const char* form = format == chars_format::fixed ? "%.*f" : format == chars_format::scientific ? "%.*e" : "%.*g";
    const int length = std::snprintf(text, sizeof text, form, precision, value);
    return web_compat::put(first, last, text, length);
}

} // namespace std

extern "C" int malloc_trim(size_t pad);

#endif
