#pragma once
// Reads the asset files the engine knows: pictures (PNG, whose size comes from
// its header), sound clips (WAV, whose length comes from its header) and
// skeleton descriptions. Files come from downloads and the device, so a file
// that is missing, truncated or of another format gives none, never a throw.

#include "engine/core/Vector.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AssetReader {
public:
    // Width and height of a PNG from its signature and header chunk.
    static std::optional<Vector2> PngSize(std::string_view bytes);
    // Seconds of sound in a PCM or compressed RIFF WAVE file: the data chunk's
    // bytes (as far as the file holds them) over the format's bytes a second.
    static std::optional<double> WavLength(std::string_view bytes);

    static std::shared_ptr<const Texture> ReadTexture(const std::filesystem::path& file);
    static std::shared_ptr<const Sprite> ReadSprite(
        const std::filesystem::path& file, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f});
    static std::shared_ptr<const AudioClip> ReadClip(const std::filesystem::path& file);

    // The whole file; none when it cannot be read.
    static std::optional<std::string> ReadBytes(const std::filesystem::path& file);
};

} // namespace engine
