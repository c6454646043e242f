#pragma once
// The base of catalogue records: every one is looked up by its integer id,
// which a catalogue reload rewrites.

#include "Utils/MergeUtil/MergeMembers.h"

#include "engine/json/Mapper.h"

class StaticCollectionItem {
public:
    // For code that copies one record into another.
    void SetId(int id) { Id = id; }

    int Id = 0;
};

template <>
struct engine::json::Mapping<StaticCollectionItem> {
    static constexpr auto Fields = std::make_tuple(Field("id", &StaticCollectionItem::Id));
};
ENGINE_JSON_RECORD(StaticCollectionItem);

template <>
struct MergeMembers<StaticCollectionItem> {
    static constexpr auto Members =
        std::make_tuple(ParamDecorator("Id", &StaticCollectionItem::Id, MergeType::REWRITE));
};
