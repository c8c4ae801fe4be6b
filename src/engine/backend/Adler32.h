// Adler32 — zlib's Adler-32 check sum, carried on over more bytes; on x86 sixteen bytes at a time,
// several times quicker than zlib's own. The deflater and the inflater both use it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// the sum of `size` more bytes after `adler` (1 to start a stream)
uint32_t                adlerOf(uint32_t adler, const uint8_t* in, std::size_t size);

} // namespace engine
