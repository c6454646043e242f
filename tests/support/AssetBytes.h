#pragma once
// The bytes of small asset files for tests: a PNG header of a size and a PCM
// WAV of a length.

#include <cstdint>
#include <string>

namespace test {

inline std::string LittleEndian32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

inline std::string BigEndian32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 3; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

inline std::string PngBytes(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian32(13) + "IHDR" + BigEndian32(width) + BigEndian32(height)
        + std::string(5, '\0');
}

// Mono 8-bit at 1000 samples a second, so a second is 1000 data bytes.
inline std::string WavBytes(double seconds)
{
    const auto data = static_cast<std::uint32_t>(seconds * 1000 + 0.5);
    const std::string format = "fmt " + LittleEndian32(16) + std::string("\x01\x00\x01\x00", 4) + LittleEndian32(1000)
        + LittleEndian32(1000) + std::string("\x01\x00\x08\x00", 4);
    const std::string chunks = format + "data" + LittleEndian32(data) + std::string(data, '\x80');
    return "RIFF" + LittleEndian32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

} // namespace test
