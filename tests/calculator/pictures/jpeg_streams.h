#pragma once

// Surgery on JPEG streams for the damage tests.

#include <cstddef>
#include <span>
#include <vector>

namespace skarvel::test {

using Bytes = std::vector<unsigned char>;

inline Bytes CopyOf(std::span<const unsigned char> bytes)
{
    return Bytes(bytes.begin(), bytes.end());
}

// The stream without its marker segments of type `marker` before the first
// scan (each segment: 0xFF, the type, a two-byte length, the content).
inline Bytes WithoutSegments(const Bytes& bytes, unsigned char marker)
{
    Bytes kept(bytes.begin(), bytes.begin() + 2); // start of image
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF && bytes[at + 1] != 0xDA) {
        const std::size_t end = at + 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
        if (bytes[at + 1] != marker) {
            kept.insert(kept.end(), bytes.begin() + at, bytes.begin() + end);
        }
        at = end;
    }
    kept.insert(kept.end(), bytes.begin() + at, bytes.end());
    return kept;
}

inline constexpr unsigned char DefineQuantisationTables = 0xDB;

} // namespace skarvel::test
