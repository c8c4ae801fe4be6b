// Saturate — numbers that come from outside (a store, a file, the command line) brought into the
// range of the type that holds them, stopping at its ends instead of wrapping or misbehaving.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

// a value in To's range: NaN gives 0, anything beyond an end gives that end; a floating value
// going to an integer is truncated toward zero
template <std::integral To, class From>
    requires std::is_arithmetic_v<From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (std::isnan(value)) return 0;
        // the ends as floating values; the upper one is 2^bits, so it is exact and compared with >=
        constexpr long double low = static_cast<long double>(Limits::min());
        constexpr long double high = static_cast<long double>(Limits::max()) + 1.0L;
        if (static_cast<long double>(value) <= low) return Limits::min();
        if (static_cast<long double>(value) >= high) return Limits::max();
        return static_cast<To>(value);
    } else {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
        return static_cast<To>(value);
    }
}

// sums and differences of whole numbers that stop at the ends of their type
template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingSub(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr T saturatingMul(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

} // namespace engine
