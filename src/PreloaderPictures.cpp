/*
 * Fetches the preloader's sprites through the asset manager's loader or from device files, and
 * passes both kinds of result through Copy, so callers get their own sprite value or nullopt.
 */
#include "PreloaderPictures.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/AssetsManager/LocalFileLoader.h"

#include <memory>
#include <string>

namespace {

std::optional<engine::Sprite> Copy(const std::shared_ptr<const engine::Sprite>& sprite)
{
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

} // namespace

engine::Promise<std::optional<engine::Sprite>> PreloaderPictures::LoadAsset(std::string_view path)
{
    AssetsManager* assets = AssetsManager::Instance();
    // Answers with an already resolved empty promise, so a caller can chain on the result even
    // before the asset manager or its loader exists.
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<std::optional<engine::Sprite>>::Resolved(std::nullopt);
    }
    return assets->Loader->Load<engine::Sprite>(std::string(path)).Then(Copy);
}

engine::Promise<std::optional<engine::Sprite>> PreloaderPictures::LoadSpriteFrom(const std::filesystem::path& file)
{
    return LocalFileLoader().LoadSpriteFrom(file).Then(Copy);
}

void PreloaderPictures::SaveSpriteTo(const engine::Sprite& sprite, const std::filesystem::path& file)
{
    LocalFileLoader().SaveSpriteTo(sprite, file);
}

void PreloaderPictures::DeleteFileFrom(const std::filesystem::path& file)
{
    LocalFileLoader().DeleteFileFrom(file);
}
