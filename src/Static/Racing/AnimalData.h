#pragma once
// One race animal ("race_animals.json"): its price, its properties (one per
// sport, each with levels) and, per sport, the clothes it can wear. The
// properties are numbered when read; their levels are tied to them after
// every merge (AfterMerge).

#include "Static/Items/ItemCount.h"
#include "Static/Racing/RacingType.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <string>
#include <vector>

class SportType;

class AnimalData : public StaticCollectionItemCode {
public:
    // Numbers the properties from 1 in the order of the file.
    void OnDeserialized();
    void AfterMerge();

    bool Hidden() const { return hidden > 0; }
    std::string Nickname() const;
    // An animation type without a name gives an empty name.
    std::string GetAnimationPath(int type) const;
    std::string GetAnimationPathBySportType(const SportType& sport) const;
    const RacingType* GetPropertyById(int id) const;
    // How many of the sport's clothes the player holds, each once.
    int GetActiveClothesCount(int sportType) const;
    // The race bonus of the sport's clothes the player holds.
    int GetActiveClothesBonus(int sportType) const;
    // The skeleton skins to show for the sport: "skin_N" for each held piece of
    // clothing at place N (from 1) whose 0-based place `exclude` does not list,
    // else "def"; only "def" while animal skins are not shown.
    std::vector<std::string> GetSkinNames(int sportType, const std::vector<int>& exclude) const;

    std::vector<RacingType> Properties;
    int hidden = 0;
    ItemCount Price;
    // Per sport type, the item ids of the clothes.
    engine::json::OrderedMap<int, std::vector<int>> Clothes;

private:
    // None when the animal has no clothes for the sport.
    const std::vector<int>* ClothesOf(int sportType) const;
};

ENGINE_JSON_RECORD(AnimalData);

template <>
struct MergeMembers<AnimalData> {
    using T = AnimalData;
    static constexpr std::string_view Name = "AnimalData";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("Properties", &T::Properties, MergeType::UPDATE),
            ParamDecorator("hidden", &T::hidden, MergeType::REWRITE),
            ParamDecorator("Price", &T::Price, MergeType::REWRITE),
            ParamDecorator("Clothes", &T::Clothes, MergeType::UPDATE)));
};
