#pragma once
// Where entity icons come from: skeleton data for animated icons, premade
// icon rectangles, and the stand-in tile of an entity without art.

#include "Core/AssetsManager/AssetsLoader.h"

#include "engine/core/Promise.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <string>

class Entity;

class EntitiesIconFactory {
public:
    EntitiesIconFactory() = delete;

    // The folder the skeleton data of icons is looked up under.
    static constexpr const char* resourcesSkeletonFolder = "Spine/";
    static constexpr const char* premadeIconsFolder = "EntitiesIcons/";

    // The skeleton data at resourcesSkeletonFolder + the entity's content path; none without a loader.
    static engine::Promise<AssetsLoader::Loaded<engine::SkeletonData>> LoadSkeletonAssetData(const Entity& e);
    static engine::Promise<AssetsLoader::Loaded<engine::SkeletonData>> LoadSkeletonAssetData(const std::string& path);
    // The icon rectangle's template at "EntitiesIcons/" + path; none without a loader.
    static engine::Promise<AssetsLoader::Loaded<engine::Template>> LoadPremadeICOnsByPath(const std::string& path);
    // A tile of the entity's kind with the first letters of its localised name.
    static engine::Sprite StandInFor(const Entity& e);
};
