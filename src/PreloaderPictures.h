#pragma once
// The preloader background's pictures through the game's asset manager and
// the device picture files.

#include "IPreloaderPictures.h"

class PreloaderPictures : public IPreloaderPictures {
public:
    // None while there is no asset manager.
    engine::Promise<std::optional<engine::Sprite>> LoadAsset(std::string_view path) override;
    engine::Promise<std::optional<engine::Sprite>> LoadSpriteFrom(const std::filesystem::path& file) override;
    void SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file) override;
    void DeleteFileFrom(const std::filesystem::path& file) override;
};
