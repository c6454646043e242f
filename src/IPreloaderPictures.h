#pragma once
// What the preloader's background needs of the asset loader and of the
// picture files kept on the device.

#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"

#include <filesystem>
#include <optional>
#include <string_view>

class IPreloaderPictures {
public:
    virtual ~IPreloaderPictures() = default;

    // The picture asset at the path; none when it cannot be loaded. Never rejected.
    virtual engine::Promise<std::optional<engine::Sprite>> LoadAsset(std::string_view path) = 0;
    // The picture stored in the file; none when the file is missing, empty or
    // not a picture. Never rejected.
    virtual engine::Promise<std::optional<engine::Sprite>> LoadSpriteFrom(const std::filesystem::path& file) = 0;
    virtual void SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file) = 0;
    // Nothing when there is no such file.
    virtual void DeleteFileFrom(const std::filesystem::path& file) = 0;
};
