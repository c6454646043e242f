/*
 * Sets up an estate map's components and object factory and works out which pictures to load
 * before it is shown. The path lists come from the skin objects: each one leads to its group
 * bubble, the bubble to its entity, and the entity to its levels. Static pictures are listed for
 * the whole map, while additional pictures are filtered by the bubble's region, so a region opened
 * later can be loaded on its own through LoadAdditionalAssets.
 */
#include "User/Estate/UserMapEstate.h"

#include "BuildSettings/BuildSettings.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "User/Estate/UserEstateSkinComponent.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapEstateFactory.h"
#include "User/Estate/UserMapEstateRegionComponent.h"
#include "User/Estate/UserMapEstateRegionsComponent.h"
#include "User/Estate/UserMapInteractiveStatesComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"
#include "User/Map/MapAssetsPreload.h"
#include "User/Quests/UserMapQuestComponent.h"

#include <functional>

namespace {

// For each grouped skin object that `take` accepts, the path of every level of its bubble's entity.
std::vector<std::string> LevelPaths(const std::vector<UserEstateSkinComponent*>& skins,
    const std::function<bool(const UserMapEstateBubbleComponent&)>& take,
    const std::function<std::string(const UserEstateSkinComponent&, int)>& pathOf)
{
    std::vector<std::string> paths;
    for (const UserEstateSkinComponent* skin : skins) {
        const UserMapEstateBubbleComponent* bubble = skin->GetGroupBubble();
        const EntityEstate* entity = bubble != nullptr ? bubble->BubbleEntity() : nullptr;
        // A skin whose bubble or entity can't be found is left out. The null test comes first
        // because take receives the bubble by reference.
        if (entity == nullptr || !take(*bubble)) {
            continue;
        }
        // Paths are collected per skin and not merged: two skins on one bubble whose entity has 3
        // levels give 6 entries, even if some are equal.
        for (const auto& [levelId, level] : entity->Levels) {
            paths.push_back(pathOf(*skin, levelId));
        }
    }
    return paths;
}

void Append(std::vector<std::string>& paths, const std::vector<std::string>& more)
{
    paths.insert(paths.end(), more.begin(), more.end());
}

} // namespace

UserMapEstate::UserMapEstate(std::string ownerUid, std::shared_ptr<const ::Area> area)
    : UserMap(std::move(ownerUid), std::move(area))
{
    // Runs after the base is built, since the components are added to a map that must already know
    // its owner.
    CreateComponents();
}

void UserMapEstate::CreateComponents()
{
    // The viewed and events components are added just for the current player's own map. Code that
    // looks them up must accept null on other players' maps, as the skin and bubble components do
    // when they skip their events.
    if (IsOwnerCurrent()) {
        AddMapComponent<UserMapViewedComponent>();
        AddMapComponent<UserMapEstateEventsComponent>();
    }
    AddMapComponent<UserMapQuestComponent>();
    AddMapComponent<UserMapInteractiveStatesComponent>();
    AddMapComponent<UserMapLevelComponent>();
    AddMapComponent<UserMapLevelsComponent>();
    AddMapComponent<UserMapEstateRegionsComponent>();
    AddMapComponent<UserMapRegexComponent>();
}

std::unique_ptr<UserMapObjectFactory> UserMapEstate::CreateUserMapObjectFactory()
{
    return std::make_unique<UserMapEstateFactory>(*this);
}

engine::Promise<void> UserMapEstate::PreloadAllEntities(Progress onProgress)
{
    return MapAssetsPreload::Templates(GetPreloadAssets(), std::move(onProgress));
}

std::vector<std::string> UserMapEstate::GetPreloadAssets() const
{
    std::vector<std::string> paths = GetStaticAssets();
    // Another player's map preloads the static pictures alone.
    if (IsOwnerCurrent()) {
        Append(paths, GetOpenRegionsAssets());
    }
    return paths;
}

std::vector<std::string> UserMapEstate::GetAdditionalAssets(int regionId) const
{
    auto skins = GetComponentsInChildren<UserEstateSkinComponent>();
    // Ungrouped skins are dropped before the bubble lookup, which would otherwise search the map
    // for an id that stands for no group.
    std::erase_if(skins, [](const UserEstateSkinComponent* skin) {
        return skin->GroupBubbleId() == UserEstateSkinComponent::NO_GROUP;
    });
    // The region is the bubble's, not the skin object's, so a skin follows its bubble wherever it
    // stands itself.
    return LevelPaths(
        skins, [regionId](const UserMapEstateBubbleComponent& bubble) { return bubble.Region == regionId; },
        [](const UserEstateSkinComponent& skin, int level) { return skin.AdditionalAssetPathByLevel(level); });
}

engine::Promise<void> UserMapEstate::LoadAdditionalAssets(int regionId) const
{
    return MapAssetsPreload::Templates(GetAdditionalAssets(regionId), nullptr);
}

std::vector<std::string> UserMapEstate::GetStaticAssets() const
{
    return LevelPaths(
        GetComponentsInChildren<UserEstateSkinComponent>(), [](const UserMapEstateBubbleComponent&) { return true; },
        [](const UserEstateSkinComponent& skin, int level) { return skin.StaticAssetPathByLevel(level); });
}

std::vector<std::string> UserMapEstate::GetOpenRegionsAssets() const
{
    std::vector<std::string> paths;
    // The farm editor has no player progress to go by, so it takes the pictures of every region
    // the regions component lists.
    if (BuildSettings::IsFarmEditor()) {
        if (const auto* regions = GetUserMapComponent<UserMapEstateRegionsComponent>()) {
            for (const UserMapEstateRegionComponent* region : regions->GetRegions()) {
                Append(paths, GetAdditionalAssets(region->Region));
            }
        }
        return paths;
    }
    if (!Area().IsEstate()) {
        return paths;
    }
    const auto* level = GetUserMapComponent<UserMapLevelComponent>();
    const int lastOpened = level != nullptr ? level->GetLastOpenedRegion() : 0;
    // Region 0 is listed in both cases, and this test keeps it from being listed twice. With last
    // opened region 3 the lists are those of 0, 3 and 4; with 0 they are those of 0 and 1.
    if (lastOpened != 0) {
        Append(paths, GetAdditionalAssets(0));
    }
    Append(paths, GetAdditionalAssets(lastOpened));
    // The next region is included ahead of its opening. After the last region no bubble matches
    // the number, and the list gets nothing more.
    Append(paths, GetAdditionalAssets(lastOpened + 1));
    return paths;
}
