// RunInflate — a zlib stream (RFC 1950/1951) inflated into a buffer whose size is known before, as
// a PNG's filtered rows are. Made for files that may be hostile: every read and write is bounded,
// and anything malformed, too long, too short or with a wrong check sum fails with a short reason.
//
// Quick on the long runs of flat images: codes are read through a table of their first bits, and a
// match is copied as a fill, in 8- or 16-byte chunks, or by its repeating pattern.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// the stream's bytes fill `out` exactly, with its Adler-32 checked; else false, with `why` (when
// given) pointing at a short static reason. What `out` holds after a failure is undefined.
bool                    runInflate(const uint8_t* in, std::size_t inSize, uint8_t* out, std::size_t outSize,
                                   const char** why = nullptr);

} // namespace engine
