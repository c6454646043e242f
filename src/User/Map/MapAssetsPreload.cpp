/*
 * Loads lists of asset paths through the shared loader and hands back promises that tell only when
 * the work is done. Templates, Sprites and QuestSounds differ in the asset type they ask for and
 * in where the paths come from, and all end in LoadAndCache. Quest sounds are gathered from the
 * map's static quests, so the map needs its quest component and quests beforehand.
 */
#include "User/Map/MapAssetsPreload.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Static/Story/Actions/IBase/ISoundAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/scene/AudioClip.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace {

template <class T>
engine::Promise<void> LoadAndCache(const std::vector<std::string>& paths, MapAssetsPreload::Progress onProgress)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (paths.empty() || assets == nullptr || assets->Loader == nullptr) {
        if (onProgress) {
            // This runs inside the call, before the caller has the promise in hand.
            onProgress(1.0f);
        }
        return engine::Promise<void>::Resolved();
    }
    // The loaded assets are dropped from the result, as callers need only the completion.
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

engine::Promise<void> MapAssetsPreload::QuestSounds(const UserMap& map, Progress onProgress)
{
    return LoadAndCache<engine::AudioClip>(QuestSoundPaths(map), std::move(onProgress));
}

std::vector<std::string> MapAssetsPreload::QuestSoundPaths(const UserMap& map)
{
    std::vector<std::string> paths;
    const auto* quests = map.GetUserMapComponent<UserMapQuestComponent>();
    if (quests == nullptr || quests->UserQuests == nullptr || quests->UserQuests->QuestsStatic == nullptr) {
        return paths;
    }
    for (AbstractAction* action : quests->UserQuests->QuestsStatic->GetAllActions()) {
        const auto* sound = dynamic_cast<const ISoundAction*>(action);
        if (sound == nullptr || sound->Sound().empty()) {
            continue;
        }
        // The linear search keeps the order of first use: paths a, b, a give a, b.
        if (std::string path = sound->SoundPath(); std::find(paths.begin(), paths.end(), path) == paths.end()) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}
