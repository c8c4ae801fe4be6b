// Numbers: conversions and the short form with a postfix for money and scores.
#include "common/OrvikCommon.h"

#include "common/NumberPostfix.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string OrvikCommon::IntToString(int value) { return std::to_string(value); }

int OrvikCommon::StringToInt(const std::string& text) { return std::atoi(text.c_str()); }

double OrvikCommon::StringToDouble(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string OrvikCommon::DoubleToString(double value) {
    char text[400];   // "%.0lf" of the largest double has 309 digits
    std::snprintf(text, sizeof text, "%.0lf", value);
    return text;
}

std::string OrvikCommon::TransNumberPostfix(double value) {
    if (std::isnan(value)) return "0";
    if (value < 1000000000) return DoubleToString(value);
    // past the table's last postfix the text stays at its top, "1000.00zzz", so it never runs off the table
    if (value >= kNumberPostfixCeiling) return "1000.00" + std::string(kNumberPostfixes.back());
    int divisions = 0;
    double quotient = value;
    // the bound also holds when rounding of the divisions lands a hair above 1 at the table's end
    while (quotient >= 1 && divisions < int(kNumberPostfixes.size())) {
        quotient /= 1000;
        ++divisions;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", quotient * 1000);
    return text + std::string(kNumberPostfixes[divisions - 1]);
}
