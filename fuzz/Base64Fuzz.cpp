// The save encoder: any bytes encode and decode back to themselves, and any text that decodes is
// the one canonical encoding of what it decodes to.
#include "FuzzSupport.h"

#include "host/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    const std::string encoded = Base64Encode(bytes);
    const std::optional<std::string> back = Base64Decode(encoded);
    if (!back || *back != bytes) fuzz::Broken("encoding does not decode back");
    if (const std::optional<std::string> decoded = Base64Decode(bytes))
        if (Base64Encode(*decoded) != bytes) fuzz::Broken("a decoded text is not its canonical encoding");
    return 0;
}
