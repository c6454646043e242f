/*
 * Makes textures, sprites and sound clips from files by reading just enough of their headers to
 * learn a picture's size or a sound's length. The Read methods load the whole file through
 * ReadBytes, hand the bytes to PngSize or WavLength, and return null when either step fails.
 * Pixels and samples are not decoded or checked.
 */
#include "engine/scene/AssetReader.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// Larger sides than this are not pictures the game can show.
constexpr std::uint32_t MaxPictureSide = 1U << 16;

// The caller must make sure four bytes exist at the offset. The bytes 00 00 01 00 give 256.
// Without the unsigned cast, a byte above 127 could be sign-extended and overwrite the higher
// bits.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i > 0; --i) {
        // Starts at the last byte, the most significant one: 44 AC 00 00 gives 44100. A count
        // above 4 would shift the top bytes out.
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i - 1]);
    }
    return value;
}

std::string NameOf(const std::filesystem::path& file)
{
    return file.stem().string();
}

} // namespace

std::optional<Vector2> AssetReader::PngSize(std::string_view bytes)
{
    constexpr std::size_t headerEnd = 24;
    // The length is tested first, as the reads below rely on 24 bytes being there. The header
    // chunk's type is at 12, its width at 16 and its height at 20.
    if (bytes.size() < headerEnd || !bytes.starts_with(PngSignature) || bytes.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > MaxPictureSide || height > MaxPictureSide) {
        return std::nullopt;
    }
    return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<double> AssetReader::WavLength(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<std::uint32_t> bytesPerSecond;
    std::size_t at = 12;
    // The position never exceeds the size here, so the unsigned subtraction cannot wrap.
    while (bytes.size() - at >= 8) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (id == "fmt " && size >= 16 && available >= 16) {
            bytesPerSecond = LittleEndian(bytes, body + 8, 4);
        } else if (id == "data") {
            if (!bytesPerSecond || *bytesPerSecond == 0) {
                return std::nullopt;
            }
            // A data chunk cut short counts for the bytes present. At 176400 bytes per second,
            // 352800 held bytes last 2 seconds.
            const std::size_t held = std::min<std::size_t>(size, available);
            return static_cast<double>(held) / *bytesPerSecond;
        }
        if (size > available) {
            return std::nullopt;
        }
        // Chunks are padded to an even size.
        at = body + size + (size % 2);
        // A last chunk of odd size may lack its padding byte, putting the position one past the
        // end.
        if (at > bytes.size()) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Texture> AssetReader::ReadTexture(const std::filesystem::path& file)
{
    const auto bytes = ReadBytes(file);
    const auto size = bytes ? PngSize(*bytes) : std::nullopt;
    if (!size) {
        return nullptr;
    }
    return std::make_shared<const Texture>(Texture{file.string(), *size, NameOf(file)});
}

std::shared_ptr<const Sprite> AssetReader::ReadSprite(const std::filesystem::path& file, float pixelsPerUnit, Vector2 pivot)
{
    const auto texture = ReadTexture(file);
    if (!texture) {
        return nullptr;
    }
    return std::make_shared<const Sprite>(Sprite{texture->PicturePath, texture->Size, pixelsPerUnit, pivot});
}

std::shared_ptr<const AudioClip> AssetReader::ReadClip(const std::filesystem::path& file)
{
    const auto bytes = ReadBytes(file);
    const auto length = bytes ? WavLength(*bytes) : std::nullopt;
    if (!length) {
        return nullptr;
    }
    return std::make_shared<const AudioClip>(AudioClip{file.string(), *length, NameOf(file)});
}

std::optional<std::string> AssetReader::ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration. An empty file
    // gives an empty string, which both header checks reject.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace engine
