/*
 * Gathers a location's settings from one or more records and derives the catalogue id and cloud
 * paths from them. Zero numbers and empty strings count as not carried, whereas an optional field
 * that is present overwrites even when empty.
 */
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"

#include "Network/Queries/ServerObjects/Story/BaseLocationData.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "engine/core/Random.h"

#include <random>

void UserMapLocationStatic::Init(const BaseLocationData& data)
{
    // A start with fewer than two values names no cell.
    if (data.StarPosition && data.StarPosition->size() >= 2) {
        StartPosition = {(*data.StarPosition)[0], (*data.StarPosition)[1]};
    }
    if (!data.BalloonModelId.empty()) {
        BalloonModelId = data.BalloonModelId;
    }
    if (data.Version != 0) {
        Version = data.Version;
    }
    if (!data.MainPers.empty()) {
        MainPers = data.MainPers;
    }
    if (data.AreaMusic) {
        AreaMusic = *data.AreaMusic;
    }
    if (data.AreaAtmosphere) {
        AreaAtmosphere = *data.AreaAtmosphere;
    }
    // Width and height are taken together: a record of 40 by 0 leaves the earlier size whole.
    if (data.Width != 0 && data.Height != 0) {
        MapSize = {data.Width, data.Height};
    }
    if (data.Clouds) {
        Clouds = *data.Clouds;
    }
    if (data.Catalog != 0) {
        Catalog = data.Catalog;
    }
    // The region lists are replaced as a set, so a region missing from the new record falls back
    // to the main list.
    if (data.CloudsByRegion) {
        CloudsByRegion.clear();
        for (const auto& [region, names] : *data.CloudsByRegion) {
            CloudsByRegion[region] = names;
        }
    }
}

int UserMapLocationStatic::CatalogID() const
{
    if (Catalog != 0) {
        return Catalog;
    }
    return UserMap() != nullptr ? UserMap()->Area().Id : 0;
}

std::string UserMapLocationStatic::GetCloudAsset(int regionId) const
{
    const std::vector<std::string>* names = &Clouds;
    // A region listed without names has none of its own.
    if (auto found = CloudsByRegion.find(regionId); regionId != -1 && found != CloudsByRegion.end() && !found->second.empty()) {
        names = &found->second;
    }
    // Checked before the draw, since an empty list has no index to pick; the map is needed to
    // build the path.
    if (names->empty() || UserMap() == nullptr) {
        return {};
    }
    return UserMap()->GetAssetPath((*names)[static_cast<std::size_t>(engine::Random::Index(static_cast<int>(names->size())))]);
}
