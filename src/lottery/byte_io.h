/*
 * Reads and writes signed 16- and 32-bit integers stored little-endian at a byte offset, and
 * copies raw byte arrays and runs of 32-bit values laid out back to back. Every access indexes the
 * span directly, so the caller must keep the offset plus the field size inside the buffer.
 */
#pragma once
// Little-endian field access at fixed offsets of a byte buffer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tessor::bytes {

// Each byte is widened to uint32 before shifting, so the top byte can move into bit 31 unsigned.
// The final cast gives the two's-complement value, so bytes FF FF FF FF read as -1.
inline std::int32_t GetI32(std::span<const std::uint8_t> b, std::size_t off) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[off]) | (static_cast<std::uint32_t>(b[off + 1]) << 8) |
                                     (static_cast<std::uint32_t>(b[off + 2]) << 16) |
                                     (static_cast<std::uint32_t>(b[off + 3]) << 24));
}
// Bytes 0x34 0x12 read as 0x1234, and a high byte of 0x80 or more gives a negative value.
inline std::int16_t GetI16(std::span<const std::uint8_t> b, std::size_t off) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[off] | (b[off + 1] << 8)));
}
// The value is made unsigned first so the right shifts are logical, and byte 0 gets the least
// significant bits.
inline void PutI32(std::span<std::uint8_t> b, std::size_t off, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    b[off] = static_cast<std::uint8_t>(u);
    b[off + 1] = static_cast<std::uint8_t>(u >> 8);
    b[off + 2] = static_cast<std::uint8_t>(u >> 16);
    b[off + 3] = static_cast<std::uint8_t>(u >> 24);
}
inline void PutI16(std::span<std::uint8_t> b, std::size_t off, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b[off] = static_cast<std::uint8_t>(u);
    b[off + 1] = static_cast<std::uint8_t>(u >> 8);
}
template <typename Array>
void GetRaw(std::span<const std::uint8_t> b, std::size_t off, Array& out) {
    // The static_assert limits these to arrays of one-byte elements, so out.size() is also the
    // number of bytes copied.
    static_assert(sizeof(out[0]) == 1);
    std::memcpy(out.data(), b.data() + off, out.size());
}
template <typename Array>
void PutRaw(std::span<std::uint8_t> b, std::size_t off, const Array& in) {
    static_assert(sizeof(in[0]) == 1);
    std::memcpy(b.data() + off, in.data(), in.size());
}
template <typename Array>
void GetI32s(std::span<const std::uint8_t> b, std::size_t off, Array& out) {
    // Element i sits at off + 4*i, and the array's own size sets how many values are read.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = GetI32(b, off + 4 * i);
}
template <typename Array>
void PutI32s(std::span<std::uint8_t> b, std::size_t off, const Array& in) {
    for (std::size_t i = 0; i < in.size(); ++i) PutI32(b, off + 4 * i, in[i]);
}

}  // namespace tessor::bytes
