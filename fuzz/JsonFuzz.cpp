// libFuzzer target for the JSON reader: any input must parse or be refused without a fault, and
// whatever parses must print to text that parses back to the same print.
//   clang++ -std=c++20 -g -fsanitize=fuzzer,address,undefined -Isrc fuzz/JsonFuzz.cpp \
//       src/engine/base/{Json,Value,Ref,Log}.cpp -lcjson -o json_fuzz
#include "engine/base/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::Ref* value = engine::Json::parse(text)) {
        const std::string printed = engine::Json::print(value);
        engine::Ref* again = engine::Json::parse(printed);   // null for a lone out-of-range number
        if (engine::Json::print(again) != printed) std::abort();
    }
    engine::Json::parseObject(text);
    engine::AutoreleasePool::shared().drain();
    return 0;
}
