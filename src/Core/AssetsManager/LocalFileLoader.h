#pragma once
// Single pictures kept as PNG files on the device (avatars and the like).

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <filesystem>
#include <memory>

class LocalFileLoader {
public:
    static constexpr float PIXELS_PER_UNIT = 300;

    // The whole picture with its pivot at (0, 0); none for a file that is
    // missing, empty or not a picture. Settled before it returns.
    engine::Promise<std::shared_ptr<const engine::Sprite>> LoadSpriteFrom(const std::filesystem::path& file) const;
    // Writes the picture as PNG, making the file's folder; a picture that gives
    // no PNG bytes logs "Texture '<name>' convert error" and writes nothing.
    void SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file) const;
    // Nothing for a blank path or a file that is not there.
    void DeleteFileFrom(const std::filesystem::path& file) const;
};
