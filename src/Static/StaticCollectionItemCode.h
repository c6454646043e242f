#pragma once
// A catalogue record that also has a text code ("#id"), by which code finds
// the records it singles out.

#include "Static/StaticCollectionItem.h"

#include <string>

class StaticCollectionItemCode : public StaticCollectionItem {
public:
    std::string ModelId;
};

template <>
struct engine::json::Mapping<StaticCollectionItemCode> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<StaticCollectionItem>::Fields, std::make_tuple(Field("#id", &StaticCollectionItemCode::ModelId)));
};
ENGINE_JSON_RECORD(StaticCollectionItemCode);

template <>
struct MergeMembers<StaticCollectionItemCode> {
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItem>::Members,
        std::make_tuple(ParamDecorator("ModelId", &StaticCollectionItemCode::ModelId, MergeType::REWRITE)));
};
