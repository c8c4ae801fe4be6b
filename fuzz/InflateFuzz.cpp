// The inflater: any bytes as a zlib stream, into a buffer of a size the input's first two bytes
// choose, inflate or are refused with a reason, never reading or writing out of bounds.
#include "FuzzSupport.h"

#include "engine/backend/RunInflate.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::size_t outSize = std::size_t{data[0]} << 8 | data[1];
    // a buffer of exactly that size, so the address checks see its edges
    const std::unique_ptr<uint8_t[]> out(new uint8_t[outSize]);
    const char* why = nullptr;
    if (!engine::runInflate(data + 2, size - 2, out.get(), outSize, &why) && !why)
        fuzz::Broken("a refusal gives no reason");
    return 0;
}
