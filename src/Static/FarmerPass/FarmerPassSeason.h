#pragma once
// One season of the farmer pass: the pass offer that sells it (unset until the
// season is announced), the player level it needs, whether it is switched on
// for this client, and the museum collection that belongs to it.

#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"

#include <memory>
#include <optional>
#include <string>

class Collection;

class FarmerPassSeason : public StaticCollectionItemCode {
public:
    static constexpr int SPRING = 1;
    static constexpr int ZOO = 2;
    static constexpr int PIRATE = 3;
    static constexpr int SPACE = 4;
    static constexpr int CAMPING = 5;
    static constexpr int STONE_AGE = 6;
    static constexpr int KNIGHT = 7;
    static constexpr int WESTERN = 8;
    static constexpr int VACATION = 9;
    // Seasons that ask for this pass version or a later one are not played here.
    static constexpr int PASS_VERSION = 2;

    // Works out whether the season is on and finds its collection, so the
    // museum collections must be loaded first.
    void OnDeserialized();

    bool isActive() const { return _active; }
    // None when the museum has no collection of that id.
    std::shared_ptr<Collection> getCollection() const { return _collection; }
    std::string getName() const;
    std::string getOpenDesc() const;
    std::string getIconPath() const;
    // False without a current player.
    bool canPlayByLevel() const;
    bool canPlay() const;

    std::optional<int> OfferId;
    int Level = 0;
    // Above 0: switched on.
    int ActiveNum = 0;
    int Coll = 0;
    int MinVer = 0;

private:
    friend struct MergeMembers<FarmerPassSeason>;

    bool _active = false;
    std::shared_ptr<Collection> _collection;
};

ENGINE_JSON_RECORD(FarmerPassSeason);

template <>
struct MergeMembers<FarmerPassSeason> {
    using T = FarmerPassSeason;
    static constexpr std::string_view Name = "FarmerPassSeason";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("OfferId", &T::OfferId, MergeType::REWRITE),
            ParamDecorator("Level", &T::Level, MergeType::REWRITE),
            ParamDecorator("ActiveNum", &T::ActiveNum, MergeType::REWRITE),
            ParamDecorator("Coll", &T::Coll, MergeType::REWRITE),
            ParamDecorator("MinVer", &T::MinVer, MergeType::REWRITE),
            ParamDecorator("active", &T::_active, MergeType::REWRITE),
            ParamDecorator("collection", &T::_collection, MergeType::REWRITE)));
};
