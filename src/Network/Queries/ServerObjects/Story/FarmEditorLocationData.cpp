/*
 * Builds the farm editor's location file from a live player map and names its JSON keys. OfUserMap
 * starts from a record already carrying the format mark, adds quests, scripts and common location
 * data where the map has the matching component, then adds the tile grid and objects. Width and
 * Height are never set, so they stay 0 and OmitDefault keeps them out.
 */
#include "Network/Queries/ServerObjects/Story/FarmEditorLocationData.h"

#include "Static/Areas/Area.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/StaticComponents/UserMapScriptsStatic.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<FarmEditorLocationData> {
    using T = FarmEditorLocationData;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseLocationData>::Fields,
        std::make_tuple(Field("format", &T::Format), Field("map", &T::Map).OmitDefault(),
            Field("objects", &T::ObjectsData).OmitDefault()));
};

template struct engine::json::RecordCodec<FarmEditorLocationData>;

namespace {

void CopyLocationStatic(const UserMapLocationStatic& location, FarmEditorLocationData& data)
{
    data.StarPosition = std::vector<int>{location.StartPosition.x, location.StartPosition.y};
    // With no main character the field gets its own default, which OmitDefault drops.
    data.MainPers = location.MainPers.value_or(std::string());
    data.Version = location.Version;
    data.Clouds = location.Clouds;
    // Emplaced even when there are no regions: dereferencing an empty optional in the loop would
    // be undefined, and an empty map is still a set value.
    data.CloudsByRegion.emplace();
    for (const auto& [region, clouds] : location.CloudsByRegion) {
        (*data.CloudsByRegion)[region] = clouds;
    }
    data.AreaMusic = location.AreaMusic;
    data.AreaAtmosphere = location.AreaAtmosphere;
    data.BalloonModelId = location.BalloonModelId;
    data.Catalog = location.Catalog;
}

} // namespace

FarmEditorLocationData::FarmEditorLocationData() : Format(FORMAT_MARK) {}

FarmEditorLocationData FarmEditorLocationData::OfUserMap(const UserMap& userMap)
{
    FarmEditorLocationData data;
    data.Id = userMap.Area().Id;
    const auto* quests = userMap.GetUserMapComponent<UserMapQuestComponent>();
    // Each pointer is tested before the next is followed; if one is null, Quests keeps its default
    // value.
    if (quests != nullptr && quests->UserQuests != nullptr && quests->UserQuests->QuestsStatic != nullptr) {
        data.Quests = quests->UserQuests->QuestsStatic->Serialize();
    }
    if (const auto* scripts = userMap.GetUserMapComponent<UserMapScriptsStatic>()) {
        data.Scripts = scripts->Scripts.Serialize();
    }
    if (const auto* location = userMap.GetUserMapComponent<UserMapLocationStatic>()) {
        CopyLocationStatic(*location, data);
    }
    data.Map = userMap.GetMapData();
    data.ObjectsData.emplace();
    // Object data comes as JSON text; parsing it nests a real value under the id instead of a
    // quoted string.
    for (const auto& [id, text] : userMap.GetObjectsData()) {
        (*data.ObjectsData)[id] = engine::json::Value::parse(text);
    }
    return data;
}
