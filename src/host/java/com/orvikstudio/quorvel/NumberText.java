// NumberText — numbers written and read exactly as the program's C++ side does, so a file or an
// answer made by one host reads the same from the other.
package com.orvikstudio.quorvel;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;

final class NumberText {
    private NumberText() {}

    // --- writing ---

    // the store's rule: an integral value below 1e60 with all its digits, any other finite value in
    // the shortest of 15, 16 or 17 significant digits that reads back as itself; null otherwise
    static String storedNumber(double value) {
        if (!Double.isFinite(value)) return "null";
        if (value == Math.floor(value) && Math.abs(value) < 1e60) return wholeDigits(value == 0 ? 0.0 : value);
        for (int precision = 15; precision <= 16; ++precision) {
            String text = general(value, precision);
            if (Double.parseDouble(text) == value) return text;
        }
        return general(value, 17);
    }

    // printf's "%.0f" of an integral value
    static String wholeDigits(double value) {
        String digits = new BigDecimal(value).setScale(0, RoundingMode.HALF_EVEN).toPlainString();
        return negativeZero(value) ? "-0" : digits;
    }

    // printf's "%.<precision>g"
    static String general(double value, int precision) {
        boolean negative = Double.doubleToRawLongBits(value) < 0;
        String sign = negative ? "-" : "";
        if (Double.isNaN(value)) return sign + "nan";
        if (Double.isInfinite(value)) return sign + "inf";
        if (value == 0) return sign + "0";
        int digits = Math.max(precision, 1);
        BigDecimal rounded = new BigDecimal(Math.abs(value)).round(new MathContext(digits, RoundingMode.HALF_EVEN));
        int exponent = rounded.precision() - rounded.scale() - 1;
        if (exponent >= -4 && exponent < digits) return sign + withoutTrailingZeros(rounded.toPlainString());
        String mantissa = rounded.unscaledValue().toString();
        String fraction = mantissa.length() > 1 ? "." + mantissa.substring(1) : "";
        String exponentDigits = String.valueOf(Math.abs(exponent));
        if (exponentDigits.length() < 2) exponentDigits = "0" + exponentDigits;
        return sign + withoutTrailingZeros(mantissa.charAt(0) + fraction) + "e" + (exponent < 0 ? "-" : "+")
            + exponentDigits;
    }

    private static boolean negativeZero(double value) {
        return value == 0 && Double.doubleToRawLongBits(value) < 0;
    }

    private static String withoutTrailingZeros(String text) {
        if (text.indexOf('.') < 0) return text;
        int end = text.length();
        while (text.charAt(end - 1) == '0') --end;
        if (text.charAt(end - 1) == '.') --end;
        return text.substring(0, end);
    }

    // --- reading ---

    // strtod over the whole text: null when it is not one number with nothing after it
    static Double wholeDouble(String text) {
        int start = 0;
        while (start < text.length() && isCSpace(text.charAt(start))) ++start;
        Scan scan = scanDouble(text, start);
        return scan != null && scan.end == text.length() ? scan.value : null;
    }

    // strtol in base 10 over the whole text, within int: null otherwise
    static Integer wholeInt(String text) {
        int at = 0;
        while (at < text.length() && isCSpace(text.charAt(at))) ++at;
        int digitsStart = at < text.length() && (text.charAt(at) == '+' || text.charAt(at) == '-') ? at + 1 : at;
        int end = digitsStart;
        while (end < text.length() && isDigit(text.charAt(end))) ++end;
        if (end == digitsStart || end != text.length()) return null;
        BigInteger value = new BigInteger(text.substring(at, end).replace("+", ""));
        if (value.bitLength() > 31) return null;
        return value.intValue();
    }

    // a number as strtod reads it from start: its value and where it stops, or null for none
    static final class Scan {
        final double value;
        final int end;

        Scan(double value, int end) {
            this.value = value;
            this.end = end;
        }
    }

    static Scan scanDouble(String text, int start) {
        int at = start;
        boolean negative = false;
        if (at < text.length() && (text.charAt(at) == '+' || text.charAt(at) == '-')) {
            negative = text.charAt(at) == '-';
            ++at;
        }
        Scan unsigned = scanWord(text, at);
        if (unsigned == null) unsigned = scanHex(text, at);
        if (unsigned == null) unsigned = scanDecimal(text, at);
        if (unsigned == null) return null;
        return new Scan(negative ? -unsigned.value : unsigned.value, unsigned.end);
    }

    // "inf", "infinity", "nan" and "nan(chars)", in any case
    private static Scan scanWord(String text, int at) {
        if (startsWithNoCase(text, at, "infinity")) return new Scan(Double.POSITIVE_INFINITY, at + 8);
        if (startsWithNoCase(text, at, "inf")) return new Scan(Double.POSITIVE_INFINITY, at + 3);
        if (!startsWithNoCase(text, at, "nan")) return null;
        int end = at + 3;
        if (end < text.length() && text.charAt(end) == '(') {
            int close = end + 1;
            while (close < text.length() && (Character.isLetterOrDigit(text.charAt(close)) && text.charAt(close) < 128
                                             || text.charAt(close) == '_'))
                ++close;
            if (close < text.length() && text.charAt(close) == ')') end = close + 1;
        }
        return new Scan(Double.NaN, end);
    }

    // "0x1.8p3": hex digits with an optional point and a binary exponent
    private static Scan scanHex(String text, int at) {
        if (!startsWithNoCase(text, at, "0x")) return null;
        int end = at + 2;
        int digitsStart = end;
        while (end < text.length() && isHexDigit(text.charAt(end))) ++end;
        int wholeEnd = end;
        if (end < text.length() && text.charAt(end) == '.') {
            ++end;
            while (end < text.length() && isHexDigit(text.charAt(end))) ++end;
        }
        boolean anyDigit = wholeEnd > digitsStart || end > wholeEnd + 1;
        if (!anyDigit) return null;   // "0x" alone reads as the 0 before it
        String mantissa = text.substring(digitsStart, end);
        long exponent = 0;
        int exponentEnd = exponentEnd(text, end);
        if (exponentEnd > end && Character.toLowerCase(text.charAt(end)) == 'p') {
            exponent = clampedExponent(text.substring(end + 1, exponentEnd));
            end = exponentEnd;
        }
        double value = Double.parseDouble("0x" + (mantissa.startsWith(".") ? "0" : "") + mantissa + "p" + exponent);
        return new Scan(value, end);
    }

    // digits with an optional point (at least one digit) and an optional decimal exponent
    static Scan scanDecimal(String text, int at) {
        int end = at;
        while (end < text.length() && isDigit(text.charAt(end))) ++end;
        int wholeDigits = end - at;
        int fractionDigits = 0;
        if (end < text.length() && text.charAt(end) == '.') {
            int fractionStart = end + 1;
            int fractionEnd = fractionStart;
            while (fractionEnd < text.length() && isDigit(text.charAt(fractionEnd))) ++fractionEnd;
            fractionDigits = fractionEnd - fractionStart;
            if (wholeDigits + fractionDigits > 0) end = fractionEnd;
        }
        if (wholeDigits + fractionDigits == 0) return null;
        String mantissa = text.substring(at, end);
        long exponent = 0;
        int exponentEnd = exponentEnd(text, end);
        if (exponentEnd > end && Character.toLowerCase(text.charAt(end)) == 'e') {
            exponent = clampedExponent(text.substring(end + 1, exponentEnd));
            end = exponentEnd;
        }
        return new Scan(Double.parseDouble(mantissa + "e" + exponent), end);
    }

    // the end of an exponent ("e-12", "p+3") starting at 'at', or 'at' when there is none
    private static int exponentEnd(String text, int at) {
        if (at >= text.length() || "eEpP".indexOf(text.charAt(at)) < 0) return at;
        int digits = at + 1;
        if (digits < text.length() && (text.charAt(digits) == '+' || text.charAt(digits) == '-')) ++digits;
        int end = digits;
        while (end < text.length() && isDigit(text.charAt(end))) ++end;
        return end > digits ? end : at;
    }

    // an exponent far past any double's range reads as the ends, as strtod gives zero or infinity
    private static long clampedExponent(String digits) {
        BigInteger exponent = new BigInteger(digits.replace("+", ""));
        BigInteger limit = BigInteger.valueOf(100000);
        return exponent.max(limit.negate()).min(limit).longValue();
    }

    private static boolean startsWithNoCase(String text, int at, String word) {
        return text.regionMatches(true, at, word, 0, word.length());
    }

    static boolean isDigit(char c) { return c >= '0' && c <= '9'; }

    private static boolean isHexDigit(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // isspace in the C locale
    static boolean isCSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == 0x0B || c == '\f' || c == '\r';
    }
}
