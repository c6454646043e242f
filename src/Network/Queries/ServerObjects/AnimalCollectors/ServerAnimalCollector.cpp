/*
 * Binds the JSON keys of a collector's slot and trees to their members and instantiates the codecs
 * for both, and for the collector that holds them. The collector's own key list sits in the header
 * because the bee, hedgehog and squirrel records join it to theirs.
 */
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAnimalCollector::AnimalCollectorSlot> {
    using T = ServerAnimalCollector::AnimalCollectorSlot;
    // Slot and tree share the keys "h", "sp" and "tm", but "h" is HiveValue in the slot and
    // TreeValue in a tree.
    static constexpr auto Fields = std::make_tuple(
        Field("h", &T::HiveValue),
        Field("sp", &T::Speed),
        Field("tm", &T::Time));
};

template <>
struct engine::json::Mapping<ServerAnimalCollector::AnimalCollectorTree> {
    using T = ServerAnimalCollector::AnimalCollectorTree;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("h", &T::TreeValue),
        Field("tm", &T::Time),
        Field("sp", &T::Speed),
        Field("areaId", &T::AreaId));
};

template struct engine::json::RecordCodec<ServerAnimalCollector::AnimalCollectorSlot>;
template struct engine::json::RecordCodec<ServerAnimalCollector::AnimalCollectorTree>;
template struct engine::json::RecordCodec<ServerAnimalCollector>;
