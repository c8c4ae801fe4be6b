#include "engine/base/Json.h"


#include <cjson/cJSON.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace engine::Json {

namespace {

// Deeper trees (or a container holding itself) print as null instead of recursing without end;
// the same bound cJSON puts on parsing.
constexpr int kMaxDepth = CJSON_NESTING_LIMIT;

struct CJsonDeleter {
    void operator()(cJSON* item) const { cJSON_Delete(item); }
};
using CJsonPtr = std::unique_ptr<cJSON, CJsonDeleter>;

std::string formatted(const char* format, double value) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    // n is the full length even if the text were cut, so a result must fit the buffer. The longest
    // comes from "%.0f" below 1e60: 60 digits and a sign.
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string("null");
}

// Printing goes straight into text, with cJSON's own rules for strings (a string ends at its
// first NUL; quote, backslash and control characters escaped, every other byte as it is): the
// store is printed at every save, and a tree of cJSON items in between cost more than the rest.
bool needsEscape(unsigned char c) { return c < 32 || c == '"' || c == '\\'; }

void appendString(std::string& out, const char* text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const unsigned char* c = reinterpret_cast<const unsigned char*>(text);
    while (*c) {
        // the bytes that print as they are, in one piece
        const unsigned char* plain = c;
        while (*c && !needsEscape(*c)) ++c;
        out.append(reinterpret_cast<const char*>(plain), static_cast<std::size_t>(c - plain));
        if (!*c) break;
        switch (*c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[*c >> 4];
            out += kHex[*c & 15];
        }
        ++c;
    }
    out += '"';
}

void appendValue(std::string& out, const Ref* value, int depth) {
    if (!value || depth > kMaxDepth) {
        out += "null";
    } else if (const auto* n = dynamic_cast<const Number*>(value)) {
        out += formatNumber(n->getDoubleValue());
    } else if (const auto* b = dynamic_cast<const Boolean*>(value)) {
        out += b->getValue() ? "true" : "false";
    } else if (const auto* s = dynamic_cast<const String*>(value)) {
        appendString(out, s->getString().c_str());
    } else if (const auto* a = dynamic_cast<const Array*>(value)) {
        out += '[';
        bool first = true;
        for (const Ref* item : *a) {
            if (!first) out += ',';
            first = false;
            appendValue(out, item, depth + 1);
        }
        out += ']';
    } else if (const auto* d = dynamic_cast<const Dictionary*>(value)) {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : *d) {
            if (!first) out += ',';
            first = false;
            appendString(out, key.c_str());
            out += ':';
            appendValue(out, item, depth + 1);
        }
        out += '}';
    } else {
        out += "null";   // not a value object: nothing to say about it in JSON
    }
}

Ref* fromCJson(const cJSON* item) {
    if (cJSON_IsNumber(item)) return Number::create(item->valuedouble);
    if (cJSON_IsBool(item)) return Boolean::create(cJSON_IsTrue(item));
    if (cJSON_IsString(item)) return String::create(item->valuestring ? item->valuestring : "");
    if (cJSON_IsArray(item)) {
        Array* out = Array::create();
        for (const cJSON* child = item->child; child; child = child->next) out->addObject(fromCJson(child));
        return out;
    }
    if (cJSON_IsObject(item)) {
        Dictionary* out = Dictionary::create();
        for (const cJSON* child = item->child; child; child = child->next)
            out->setObject(fromCJson(child), child->string ? child->string : "");
        return out;
    }
    return nullptr;   // null
}

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The whole text must be one JSON value: trailing text and NUL bytes (which would cut strings
// short) make it invalid.
CJsonPtr parseTree(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return nullptr;
    // Must outlive end and stop, which point into it; the tree holds strings of its own.
    const std::string copy(text);
    const char* end = nullptr;
    // With false, cJSON may stop after the first value and report where, and the rest is judged
    // below. For "1 2", end moves on to the 2, short of stop, and the text is refused.
    CJsonPtr tree(cJSON_ParseWithLengthOpts(copy.c_str(), copy.size(), &end, false));
    if (!tree || !end) return nullptr;
    const char* const stop = copy.c_str() + copy.size();
    while (end < stop && isJsonSpace(*end)) ++end;
    if (end != stop) return nullptr;
    return tree;
}

} // namespace

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == std::floor(value)) {
        if (value >= INT_MIN && value <= INT_MAX) return std::to_string(static_cast<int>(value));   // -0 too: "0"
        if (std::fabs(value) < 1e60) return formatted("%.0f", value);
    }
    for (const char* format : {"%.15g", "%.16g"}) {
        std::string text = formatted(format, value);
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    return formatted("%.17g", value);
}

std::string print(const Ref* value) {
    std::string out;
    appendValue(out, value, 0);
    return out;
}

Ref* parse(std::string_view text) {
    const CJsonPtr tree = parseTree(text);
    return tree ? fromCJson(tree.get()) : nullptr;
}

Dictionary* parseObject(std::string_view text) {
    const CJsonPtr tree = parseTree(text);
    // Tested on the tree before converting: fromCJson builds a Dictionary for an object item,
    // which is what makes the cast below valid.
    if (!tree || !cJSON_IsObject(tree.get())) return nullptr;
    return static_cast<Dictionary*>(fromCJson(tree.get()));
}

} // namespace engine::Json
