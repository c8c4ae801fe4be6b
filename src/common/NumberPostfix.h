// NumberPostfix — the postfix of each power of 1000 in the short form of a large number.
#pragma once

#include <array>
#include <string_view>

// index k is the postfix of 1000^k: "", "K", "M", "B", "T", then "aa".."zz", then "aaa".."zzz"
// with "wwww" at 53
inline constexpr std::array<std::string_view, 57> kNumberPostfixes = {
    "", "K", "M", "B", "T",
    "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk", "ll", "mm",
    "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz",
    "aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj", "kkk", "lll", "mmm",
    "nnn", "ooo", "ppp", "qqq", "rrr", "sss", "ttt", "uuu", "vvv", "wwww", "xxx", "yyy", "zzz",
};

// 1000^57: the first value the table has no postfix for
inline constexpr double kNumberPostfixCeiling = 1e171;
