#pragma once
// A guest that an advert brings to the farm: the advert point that calls it,
// the character whose order it carries, and the tiles where it may stand and
// walk, enter and leave.

#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

class AdvertGuestsData : public StaticCollectionItemCode {
public:
    // A map tile, written {"x": .., "y": ..}.
    struct Vector2Int {
        int x = 0;
        int y = 0;

        bool operator==(const Vector2Int&) const = default;
    };

    int AdvertId = 0;
    // The character (guestorders.json) and its order.
    int PersOrderId = 0;
    std::vector<Vector2Int> AvailablePositions;
    std::optional<Vector2Int> InPosition;
    std::optional<Vector2Int> OutPosition;
};

ENGINE_JSON_RECORD(AdvertGuestsData::Vector2Int);

ENGINE_JSON_RECORD(AdvertGuestsData);

template <>
struct MergeMembers<AdvertGuestsData> {
    using T = AdvertGuestsData;
    static constexpr std::string_view Name = "AdvertGuestsData";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("AdvertId", &T::AdvertId, MergeType::REWRITE),
            ParamDecorator("PersOrderId", &T::PersOrderId, MergeType::REWRITE),
            ParamDecorator("AvailablePositions", &T::AvailablePositions, MergeType::REWRITE),
            ParamDecorator("InPosition", &T::InPosition, MergeType::REWRITE),
            ParamDecorator("OutPosition", &T::OutPosition, MergeType::REWRITE)));
};
