// JSON text to the value objects: any input parses or is refused without a fault, and whatever
// parses prints to text that parses back to the same print.
#include "FuzzSupport.h"

#include "engine/base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SetUpOnce();
    const std::string_view text = fuzz::Text(data, size);
    if (engine::Ref* value = engine::Json::parse(text)) {
        const std::string printed = engine::Json::print(value);
        engine::Ref* again = engine::Json::parse(printed);   // null for a lone out-of-range number
        if (engine::Json::print(again) != printed) fuzz::Broken("a printed value reads back differently");
    }
    if (engine::Dictionary* object = engine::Json::parseObject(text)) {
        if (!engine::Json::parseObject(engine::Json::print(object))) fuzz::Broken("a printed object is no object");
    }
    fuzz::EndOfInput();
    return 0;
}
