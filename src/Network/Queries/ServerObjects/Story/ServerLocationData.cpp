/*
 * Adds the story loader's keys to those of the base location and converts item groups both ways
 * between JSON and subject counts.
 */
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"

#include "engine/json/RecordCodec.h"

#include <string>

using engine::json::Value;

// Decodes to raw values first and fills a local map, so out is untouched whenever the result is
// false.
bool ServerLocationData::ItemGroupsConverter::Read(
    const engine::json::Node& node, ItemGroupMap& out, engine::json::ReadContext& context) const
{
    engine::json::OrderedMap<int, std::vector<Value>> raw;
    if (!engine::json::Codec<decltype(raw)>::Read(node, raw, context) || raw.empty()) {
        return false;
    }
    ItemGroupMap groups;
    for (const auto& [id, objects] : raw) {
        auto& subjects = groups[id];
        subjects.reserve(objects.size());
        for (const auto& object : objects) {
            // Pushed even when no subject is found, so that position in the list keeps matching
            // the file.
            subjects.push_back(SubjectCount::FromData(engine::json::Node(object)));
        }
    }
    out = std::move(groups);
    return true;
}

Value ServerLocationData::ItemGroupsConverter::Write(const ItemGroupMap& groups) const
{
    Value object = Value::object();
    for (const auto& [id, subjects] : groups) {
        // JSON object keys are text, so group 7 is written under "7".
        auto& list = object[std::to_string(id)] = Value::array();
        for (const auto& subject : subjects) {
            // An empty place becomes null rather than being skipped: three objects with the second
            // empty give a list of three, null in the middle.
            list.push_back(subject ? subject->Serialize() : Value(nullptr));
        }
    }
    return object;
}

template <>
struct engine::json::Mapping<ServerLocationData> {
    using T = ServerLocationData;
    static constexpr auto Fields = std::tuple_cat(Mapping<BaseLocationData>::Fields,
        std::make_tuple(
            Field("entity", &T::Entities).OmitDefault(),
            Field("contracts", &T::Contracts).OmitDefault(),
            Field("energy_contracts", &T::EnergyContracts),
            Field("item_groups", &T::ItemGroups).With(T::ItemGroupsConverter{})));
};

template struct engine::json::RecordCodec<ServerLocationData>;
