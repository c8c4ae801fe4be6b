/*
 * Turns engine value objects into JSON text and back, with a cJSON tree as the middle step both
 * ways. Printing walks the value recursively into a tree, with numbers formatted here rather than
 * by cJSON, and copies out the text. Parsing first checks that the text is one complete value,
 * then rebuilds it as engine objects. The trees are temporary: an owning pointer frees them before
 * the public functions return.
 */
#include "engine/base/Json.h"

#include "engine/base/Log.h"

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

cJSON* toCJson(const Ref* value, int depth);

cJSON* arrayToCJson(const Array& array, int depth) {
    cJSON* out = cJSON_CreateArray();
    if (!out) return nullptr;
    for (const Ref* item : array) {
        cJSON* child = toCJson(item, depth + 1);
        // No child means cJSON could not allocate one; a null takes its place so that later
        // elements keep their positions.
        if (!child) child = cJSON_CreateNull();
        cJSON_AddItemToArray(out, child);
    }
    return out;
}

cJSON* dictionaryToCJson(const Dictionary& dict, int depth) {
    cJSON* out = cJSON_CreateObject();
    if (!out) return nullptr;
    for (const auto& [key, item] : dict) {
        cJSON* child = toCJson(item, depth + 1);
        if (!child) child = cJSON_CreateNull();
        cJSON_AddItemToObject(out, key.c_str(), child);
    }
    return out;
}

cJSON* toCJson(const Ref* value, int depth) {
    if (!value || depth > kMaxDepth) return cJSON_CreateNull();
    // Numbers go in as raw text, so cJSON prints the digits of formatNumber unchanged instead of
    // using its own format.
    if (const auto* n = dynamic_cast<const Number*>(value))
        return cJSON_CreateRaw(formatNumber(n->getDoubleValue()).c_str());
    if (const auto* b = dynamic_cast<const Boolean*>(value)) return cJSON_CreateBool(b->getValue());
    if (const auto* s = dynamic_cast<const String*>(value)) return cJSON_CreateString(s->getString().c_str());
    if (const auto* a = dynamic_cast<const Array*>(value)) return arrayToCJson(*a, depth);
    if (const auto* d = dynamic_cast<const Dictionary*>(value)) return dictionaryToCJson(*d, depth);
    return cJSON_CreateNull();   // not a value object: nothing to say about it in JSON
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
        // Same format as the next case, but this one also turns -0.0 into a plain 0.
        if (value >= INT_MIN && value <= INT_MAX) return formatted("%.0f", value == 0 ? 0.0 : value);
        if (std::fabs(value) < 1e60) return formatted("%.0f", value);
    }
    // Tries fewer digits first and keeps the first text that reads back exactly: 0.1 passes with
    // 15, 1.0 / 3 needs 16, and 0.1 + 0.2 falls through to 17, enough for any double.
    for (const char* format : {"%.15g", "%.16g"}) {
        std::string text = formatted(format, value);
        if (std::strtod(text.c_str(), nullptr) == value) return text;
    }
    return formatted("%.17g", value);
}

std::string print(const Ref* value) {
    CJsonPtr tree(toCJson(value, 0));
    if (!tree) return "null";
    char* text = cJSON_PrintUnformatted(tree.get());
    if (!text) {
        log("Json: out of memory while printing");
        return "null";
    }
    std::string out(text);
    // cJSON allocated the text, so it is released through cJSON as well, once copied.
    cJSON_free(text);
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
