#include "UI/EntitiesIconFactory.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Entities/Entity.h"
#include "UI/IconStandIn.h"

namespace {

template <typename T>
engine::Promise<AssetsLoader::Loaded<T>> LoadIconAsset(const std::string& path)
{
    AssetsManager* assets = AssetsManager::Instance();
    // With no loader the promise is already resolved with null instead of rejected, so a caller's
    // success callback runs and has to check for null.
    if (assets == nullptr || !assets->Loader) {
        return engine::Promise<AssetsLoader::Loaded<T>>::Resolved(nullptr);
    }
    return assets->Loader->LoadAndCache<T>(path);
}

} // namespace

engine::Promise<AssetsLoader::Loaded<engine::SkeletonData>> EntitiesIconFactory::LoadSkeletonAssetData(const Entity& e)
{
    return LoadSkeletonAssetData(e.ContentAssetName());
}

engine::Promise<AssetsLoader::Loaded<engine::SkeletonData>> EntitiesIconFactory::LoadSkeletonAssetData(
    const std::string& path)
{
    // The path is relative to the folder: "Cow" is requested as "Spine/Cow".
    return LoadIconAsset<engine::SkeletonData>(resourcesSkeletonFolder + path);
}

engine::Promise<AssetsLoader::Loaded<engine::Template>> EntitiesIconFactory::LoadPremadeICOnsByPath(
    const std::string& path)
{
    return LoadIconAsset<engine::Template>(premadeIconsFolder + path);
}

engine::Sprite EntitiesIconFactory::StandInFor(const Entity& e)
{
    return IconStandIn::SpriteOf(e.Type, e.Name(), e.ModelId);
}
