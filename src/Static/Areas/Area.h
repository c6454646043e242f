#pragma once
// One map the player can be on (farm, zoo, story islands, estates, the party
// island), with the scene, ambience and music of each. The farm and the zoo
// are known by id, the other kinds by type.

#include "Static/StaticCollectionItem.h"

#include <optional>
#include <string>

class Area : public StaticCollectionItem {
public:
    std::string Name() const;
    std::string Desc() const;

    bool IsTest() const;
    bool IsFarm() const;
    bool IsZoo() const;
    bool IsStory() const { return Type == 1; }
    bool IsEstate() const { return Type == 2; }
    bool IsParty() const { return Type == 3; }
    bool IsEstate2() const { return Type == 4; }

    // "Map_{id}_ny" for the farm and the zoo while the new-year switch is on.
    std::optional<std::string> NewYearScenePath() const;
    // The scene the map loader loads.
    std::string ScenePath() const;
    // The ambient sound loop; empty for none.
    std::string Atmosphere() const;
    std::string Music() const;

    int Type = 0;

private:
    bool IsFarmOrZoo() const { return IsFarm() || IsZoo(); }
};

ENGINE_JSON_RECORD(Area);

template <>
struct MergeMembers<Area> {
    static constexpr std::string_view Name = "Area";
    static constexpr auto Members = std::tuple_cat(
        MergeMembers<StaticCollectionItem>::Members, std::make_tuple(ParamDecorator("Type", &Area::Type, MergeType::REWRITE)));
};
