#include "User/Map/MapAssetsPreload.h"

#include "Core/AssetsManager/AssetsManager.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

namespace {

template <class T>
engine::Promise<void> LoadAndCache(const std::vector<std::string>& paths, MapAssetsPreload::Progress onProgress)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (paths.empty() || assets == nullptr || assets->Loader == nullptr) {
        if (onProgress) {
            onProgress(1.0f);
        }
        return engine::Promise<void>::Resolved();
    }
    return assets->Loader->LoadAndCache<T>(paths, std::move(onProgress)).Then([](const AssetsLoader::LoadedMap<T>&) {});
}

} // namespace

engine::Promise<void> MapAssetsPreload::Templates(const std::vector<std::string>& paths, Progress onProgress)
{
    return LoadAndCache<engine::Template>(paths, std::move(onProgress));
}

engine::Promise<void> MapAssetsPreload::Sprites(const std::vector<std::string>& paths, Progress onProgress)
{
    return LoadAndCache<engine::Sprite>(paths, std::move(onProgress));
}
