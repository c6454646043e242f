#pragma once
// One player level of "levels.json": its experience, the coins' exchange
// factor, the drop given on reaching it, and the prices of speeding up car and
// train orders at this level.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItem.h"

#include <memory>
#include <optional>
#include <vector>

class Drop;
class Entity;

class GameLevel : public StaticCollectionItem {
public:
    struct CarOrderData {
        int deltm = 0;
        std::vector<ItemCount> delItems;
        int deltmTimeLimit = 0;
        int delItemCountTimeLimit = 0;
    };

    struct TrainOrderData {
        std::vector<ItemCount> delItems;
        int deltm = 0;
    };

    // An entity whose allowed count grows at this level: the counts at the level
    // before and at this one.
    struct AddedEntity {
        std::shared_ptr<::Entity> Entity;
        int PreviousCount = 0;
        int Count = 0;
    };

    // The level's drop; none for an unknown id.
    std::shared_ptr<Drop> GetDrop() const;

    // None for a level without car-order data (or, for the prices, an empty price list).
    std::optional<int> CarOrderForceTime() const;
    std::optional<ItemCount> CarOrderForce() const;
    std::optional<int> CarOrderForceTimeOrderLimit() const;
    std::optional<int> CarOrderForceOrderLimit() const;
    // None for a level without train-order data (or an empty price list).
    std::optional<int> TrainOrderForceTime() const;
    std::optional<ItemCount> TrainOrderForde() const;

    // The entities, in catalogue order, that the level-up screen announces: those
    // whose allowed count grows at this level, the museum left out (and the
    // academy while the player's second meta is on), decorations, roads and
    // borders only when a shop bookmark sells them. Empty for the first level.
    std::vector<AddedEntity> GetAddedEntitiesCount() const;
    // Whether the entity is one of the special buildings that a level opens and
    // `level` is -1 or that building's opening level in the settings.
    static bool IsSpecialEntity(const ::Entity& entity, int level);

    int Exp = 0;
    // A shortfall of N coins costs ceil(N / factor) at this level.
    float Money1BankKoef = 0;
    int dropId = 0;

private:
    friend struct engine::json::Mapping<GameLevel>;
    friend struct MergeMembers<GameLevel>;

    std::optional<CarOrderData> _carOrderData;
    std::optional<TrainOrderData> _trainOrderData;
};

ENGINE_JSON_RECORD(GameLevel::CarOrderData);

ENGINE_JSON_RECORD(GameLevel::TrainOrderData);

ENGINE_JSON_RECORD(GameLevel);

template <>
struct MergeMembers<GameLevel::CarOrderData> {
    using T = GameLevel::CarOrderData;
    static constexpr std::string_view Name = "CarOrderData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("deltm", &T::deltm, MergeType::REWRITE),
        ParamDecorator("delItems", &T::delItems, MergeType::REWRITE),
        ParamDecorator("deltmTimeLimit", &T::deltmTimeLimit, MergeType::REWRITE),
        ParamDecorator("delItemCountTimeLimit", &T::delItemCountTimeLimit, MergeType::REWRITE));
};

template <>
struct MergeMembers<GameLevel::TrainOrderData> {
    using T = GameLevel::TrainOrderData;
    static constexpr std::string_view Name = "TrainOrderData";
    static constexpr auto Members = std::make_tuple(ParamDecorator("delItems", &T::delItems, MergeType::REWRITE),
        ParamDecorator("deltm", &T::deltm, MergeType::REWRITE));
};

template <>
struct MergeMembers<GameLevel> {
    using T = GameLevel;
    static constexpr std::string_view Name = "GameLevel";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItem>::Members,
        std::make_tuple(ParamDecorator("Exp", &T::Exp, MergeType::REWRITE),
            ParamDecorator("Money1BankKoef", &T::Money1BankKoef, MergeType::REWRITE),
            ParamDecorator("carOrderData", &T::_carOrderData, MergeType::UPDATE),
            ParamDecorator("dropId", &T::dropId, MergeType::REWRITE),
            ParamDecorator("trainOrderData", &T::_trainOrderData, MergeType::UPDATE)));
};
