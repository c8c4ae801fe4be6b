// Json — the JSON the host's files and its set-up use, read and written as the C++ side does.
//
// Values are null, Boolean, Double, String, List<Object> and Map<String, Object> (in key order of
// first appearance; a repeated key takes the last value in the first place). Printing has no
// whitespace, numbers follow the store's rule and strings are escaped as the C++ side escapes them.
package com.orvikstudio.quorvel;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;

final class Json {
    private Json() {}

    // deeper trees are refused on reading and print as null, as on the C++ side
    private static final int MAX_DEPTH = 1000;

    // --- reading ---

    // the object the whole text holds, or null when the text is not one JSON object
    static Map<String, Object> parseObject(String text) {
        if (text == null || text.indexOf('\0') >= 0) return null;
        Reader reader = new Reader(text);
        try {
            reader.skipByteOrderMark();
            reader.skipSpace();
            Object value = reader.value(0);
            reader.skipTrailingSpace();
            if (!reader.atEnd() || !(value instanceof Map)) return null;
            return asObject(value);
        } catch (Malformed malformed) {
            return null;
        }
    }

    // typed views of a parsed value: null when it is of another kind
    @SuppressWarnings("unchecked")
    static Map<String, Object> asObject(Object value) {
        return value instanceof Map ? (Map<String, Object>) value : null;
    }

    @SuppressWarnings("unchecked")
    static List<Object> asArray(Object value) {
        return value instanceof List ? (List<Object>) value : null;
    }

    static String asString(Object value) {
        return value instanceof String ? (String) value : null;
    }

    static Double asNumber(Object value) {
        return value instanceof Double ? (Double) value : null;
    }

    // the section of an object under key, made (in place of whatever was there) when it is not an object
    static Map<String, Object> section(Map<String, Object> object, String key) {
        Map<String, Object> section = asObject(object.get(key));
        if (section != null) return section;
        section = new LinkedHashMap<>();
        object.put(key, section);
        return section;
    }

    // --- writing ---

    static String print(Object value) {
        StringBuilder out = new StringBuilder();
        write(out, value, 0);
        return out.toString();
    }

    private static void write(StringBuilder out, Object value, int depth) {
        if (value == null || depth > MAX_DEPTH) {
            out.append("null");
        } else if (value instanceof Boolean) {
            out.append(((Boolean) value) ? "true" : "false");
        } else if (value instanceof Number) {
            out.append(NumberText.storedNumber(((Number) value).doubleValue()));
        } else if (value instanceof String) {
            writeString(out, (String) value);
        } else if (value instanceof List) {
            out.append('[');
            boolean first = true;
            for (Object item : (List<?>) value) {
                if (!first) out.append(',');
                first = false;
                write(out, item, depth + 1);
            }
            out.append(']');
        } else if (value instanceof Map) {
            out.append('{');
            boolean first = true;
            for (Map.Entry<?, ?> entry : ((Map<?, ?>) value).entrySet()) {
                if (!first) out.append(',');
                first = false;
                writeString(out, String.valueOf(entry.getKey()));
                out.append(':');
                write(out, entry.getValue(), depth + 1);
            }
            out.append('}');
        } else {
            out.append("null");
        }
    }

    private static void writeString(StringBuilder out, String text) {
        out.append('"');
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '"': out.append("\\\""); break;
                case '\\': out.append("\\\\"); break;
                case '\b': out.append("\\b"); break;
                case '\f': out.append("\\f"); break;
                case '\n': out.append("\\n"); break;
                case '\r': out.append("\\r"); break;
                case '\t': out.append("\\t"); break;
                default:
                    if (c < 0x20) out.append(String.format(Locale.ROOT, "\\u%04x", (int) c));
                    else out.append(c);
            }
        }
        out.append('"');
    }

    // --- the reader ---

    private static final class Malformed extends Exception {
        private static final long serialVersionUID = 1L;

        Malformed() { super(null, null, false, false); }
    }

    private static final class Reader {
        private final String text;
        private int at;

        Reader(String text) { this.text = text; }

        boolean atEnd() { return at == text.length(); }

        void skipByteOrderMark() {
            if (text.startsWith("\uFEFF")) at = 1;
        }

        // between tokens every control character and space is skipped
        void skipSpace() {
            while (at < text.length() && text.charAt(at) <= ' ') ++at;
        }

        // after the value only JSON's own whitespace may follow
        void skipTrailingSpace() {
            while (at < text.length() && " \t\n\r".indexOf(text.charAt(at)) >= 0) ++at;
        }

        Object value(int depth) throws Malformed {
            if (depth > MAX_DEPTH || atEnd()) throw new Malformed();
            char c = text.charAt(at);
            if (c == '{') return object(depth);
            if (c == '[') return array(depth);
            if (c == '"') return string();
            if (c == '-' || NumberText.isDigit(c)) return number();
            if (literal("true")) return Boolean.TRUE;
            if (literal("false")) return Boolean.FALSE;
            if (literal("null")) return null;
            throw new Malformed();
        }

        private boolean literal(String word) {
            if (!text.startsWith(word, at)) return false;
            at += word.length();
            return true;
        }

        private Map<String, Object> object(int depth) throws Malformed {
            Map<String, Object> object = new LinkedHashMap<>();
            ++at;
            skipSpace();
            if (!atEnd() && text.charAt(at) == '}') {
                ++at;
                return object;
            }
            while (true) {
                skipSpace();
                if (atEnd() || text.charAt(at) != '"') throw new Malformed();
                String key = string();
                skipSpace();
                expect(':');
                skipSpace();
                object.put(key, value(depth + 1));
                skipSpace();
                if (atEnd()) throw new Malformed();
                if (text.charAt(at) == '}') {
                    ++at;
                    return object;
                }
                expect(',');
            }
        }

        private List<Object> array(int depth) throws Malformed {
            List<Object> array = new ArrayList<>();
            ++at;
            skipSpace();
            if (!atEnd() && text.charAt(at) == ']') {
                ++at;
                return array;
            }
            while (true) {
                skipSpace();
                array.add(value(depth + 1));
                skipSpace();
                if (atEnd()) throw new Malformed();
                if (text.charAt(at) == ']') {
                    ++at;
                    return array;
                }
                expect(',');
            }
        }

        private void expect(char c) throws Malformed {
            if (atEnd() || text.charAt(at) != c) throw new Malformed();
            ++at;
        }

        // the characters a number may use, read by strtod as far as it goes
        private Double number() throws Malformed {
            int end = at;
            while (end < text.length() && "0123456789+-eE.".indexOf(text.charAt(end)) >= 0) ++end;
            NumberText.Scan scan = NumberText.scanDouble(text.substring(0, end), at);
            if (scan == null) throw new Malformed();
            at = scan.end;
            return scan.value;
        }

        private String string() throws Malformed {
            StringBuilder out = new StringBuilder();
            ++at;
            while (true) {
                if (atEnd()) throw new Malformed();
                char c = text.charAt(at++);
                if (c == '"') return out.toString();
                if (c != '\\') {
                    out.append(c);
                    continue;
                }
                if (atEnd()) throw new Malformed();
                char escape = text.charAt(at++);
                switch (escape) {
                    case 'b': out.append('\b'); break;
                    case 'f': out.append('\f'); break;
                    case 'n': out.append('\n'); break;
                    case 'r': out.append('\r'); break;
                    case 't': out.append('\t'); break;
                    case '"': case '\\': case '/': out.append(escape); break;
                    case 'u': out.append(unicodeEscape()); break;
                    default: throw new Malformed();
                }
            }
        }

        // a four-digit escape, with a surrogate pair taken whole
        private String unicodeEscape() throws Malformed {
            char first = (char) hex4();
            if (first >= 0xDC00 && first <= 0xDFFF) throw new Malformed();
            if (first < 0xD800 || first > 0xDBFF) return String.valueOf(first);
            if (!text.startsWith("\\u", at)) throw new Malformed();
            at += 2;
            char second = (char) hex4();
            if (second < 0xDC00 || second > 0xDFFF) throw new Malformed();
            return new String(new char[] {first, second});
        }

        private int hex4() throws Malformed {
            if (at + 4 > text.length()) throw new Malformed();
            int value = 0;
            for (int i = 0; i < 4; ++i) {
                char c = text.charAt(at++);
                int digit = c < 128 ? Character.digit(c, 16) : -1;
                if (digit < 0) throw new Malformed();
                value = value * 16 + digit;
            }
            return value;
        }
    }
}
