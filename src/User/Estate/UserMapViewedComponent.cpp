/*
 * Remembers which skins of each object and which estate regions have been looked at, and reports
 * new ones to the server. Records and the player's own views end up in the same duplicate-free
 * lists: Update goes through the Add methods, which only store, while the Set methods store and
 * then send the whole list through EstateQueries. HasNotViewedRegions holds the region list
 * against the last opened region of the map's level component.
 */
#include "User/Estate/UserMapViewedComponent.h"

#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedRegionsOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedSkinsOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedRegionsOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedSkinsOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "User/Estate/EstateQueries.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Map/UserMap.h"

#include <algorithm>

namespace {

// A repeated id leaves the list as it was, and the false result is what keeps the Set methods from
// sending it again.
bool AddOnce(UserMapViewedComponent::Ids& ids, std::int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return false;
    }
    ids.push_back(id);
    return true;
}

} // namespace

void UserMapViewedComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr) {
        return;
    }
    if (serverData->ObjectsData) {
        for (const auto& [objectId, record] : *serverData->ObjectsData) {
            for (std::int32_t skin : record.ViewedSkins.value_or(Ids{})) {
                AddViewedSkin(objectId, skin);
            }
        }
    }
    RegionsUpdate(serverData->ViewedReg.value_or(Ids{}));
}

UserMapViewedComponent::Ids UserMapViewedComponent::GetViewedSkins(std::int32_t objectId) const
{
    auto found = _viewedSkins.find(objectId);
    return found != _viewedSkins.end() ? found->second : Ids{};
}

bool UserMapViewedComponent::IsSkinViewed(std::int32_t objectId, std::int32_t skin) const
{
    // Looks the object up without indexing the map, so asking about an unknown object stores no
    // empty list for it.
    auto found = _viewedSkins.find(objectId);
    return found != _viewedSkins.end() && std::find(found->second.begin(), found->second.end(), skin) != found->second.end();
}

bool UserMapViewedComponent::IsRegionViewed(std::int32_t region) const
{
    return std::find(_viewedRegions.begin(), _viewedRegions.end(), region) != _viewedRegions.end();
}

bool UserMapViewedComponent::AddViewedSkin(std::int32_t objectId, std::int32_t skinId)
{
    return AddOnce(_viewedSkins[objectId], skinId);
}

bool UserMapViewedComponent::AddViewedRegion(std::int32_t region) { return AddOnce(_viewedRegions, region); }

void UserMapViewedComponent::SetViewedSkin(std::int32_t objectId, std::int32_t skinId)
{
    if (!AddViewedSkin(objectId, skinId)) {
        return;
    }
    // Copied after the add, so the new skin is in it: with 2 and 5 seen, viewing 7 sends 2, 5, 7.
    // The builders capture the copy by value and don't depend on the component's list.
    const Ids skins = _viewedSkins[objectId];
    EstateQueries::Send(
        UserMap(),
        [=](std::int32_t areaId) { return std::make_shared<EstateSetViewedSkinsOperation>(objectId, skins, areaId); },
        [=](std::int32_t areaId) { return std::make_shared<Estate2SetViewedSkinsOperation>(objectId, skins, areaId); });
}

void UserMapViewedComponent::SetViewedRegion(std::int32_t region)
{
    if (!AddViewedRegion(region)) {
        return;
    }
    const Ids regions = _viewedRegions;
    EstateQueries::Send(
        UserMap(),
        [=](std::int32_t areaId) { return std::make_shared<EstateSetViewedRegionsOperation>(regions, areaId); },
        [=](std::int32_t areaId) { return std::make_shared<Estate2SetViewedRegionsOperation>(regions, areaId); });
}

void UserMapViewedComponent::RegionsUpdate(const Ids& regions)
{
    for (std::int32_t region : regions) {
        AddViewedRegion(region);
    }
}

bool UserMapViewedComponent::HasNotViewedRegions() const
{
    const auto* level = UserMap() != nullptr ? UserMap()->GetUserMapComponent<UserMapLevelComponent>() : nullptr;
    const int last = level != nullptr ? level->GetLastOpenedRegion() : 0;
    // Also taken without a map or level component, where last is 0 and nothing counts as unseen.
    if (last < 1) {
        return false;
    }
    // Region ids start at 0 and last itself is left out: with last at 3, regions 0, 1 and 2 are
    // checked.
    for (int region = 0; region < last; ++region) {
        if (!IsRegionViewed(region)) {
            return true;
        }
    }
    return false;
}
