/*
 * Maps one whole map of the player to JSON, nesting the object, decor reward, beagle and quest
 * records under their keys.
 */
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserMap> {
    using T = ServerUserMap;
    // Each field carries OmitDefault, so a map with nothing set writes no keys. A new field needs
    // it too, or it would show up in such a map.
    static constexpr auto Fields = std::make_tuple(
        Field("map", &T::Map).OmitDefault(),
        Field("objects", &T::ObjectsData).OmitDefault(),
        Field("decor_reward", &T::DecorData).OmitDefault(),
        Field("beagle", &T::Beagle).OmitDefault(),
        Field("balloon", &T::Balloon).OmitDefault(),
        Field("energy_slots", &T::EnergyServerData).OmitDefault(),
        Field("it_cnt", &T::Items).OmitDefault(),
        Field("pers", &T::PersPosition).OmitDefault(),
        Field("quests", &T::QuestsProgress).OmitDefault(),
        Field("view_reg", &T::ViewedReg).OmitDefault(),
        Field("key", &T::Keys).OmitDefault());
};

template struct engine::json::RecordCodec<ServerUserMap>;
