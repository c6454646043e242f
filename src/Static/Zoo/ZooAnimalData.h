#pragma once
// One zoo animal ("zoo_animals.json"): a father, a mother or a young one of a
// species, with what it takes to produce it.

#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItemCode.h"

#include "engine/json/Mapper.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZooAnimalType;

class ZooAnimalData : public StaticCollectionItemCode {
public:
    static constexpr std::string_view DAD = "Dad";
    static constexpr std::string_view MOTHER = "Mother";
    static constexpr std::string_view BOY = "Boy";
    static constexpr std::string_view GIRL = "Girl";
    // The order in which the screens list the members of a family.
    static inline const std::map<std::string, int, std::less<>> GENDERS{
        {std::string(DAD), 0}, {std::string(MOTHER), 1}, {std::string(BOY), 2}, {std::string(GIRL), 3}};
    static constexpr std::string_view ANIMALS_IMAGE_PATH = "img/expedition/animals/island_animal_";
    static constexpr std::string_view ANIMALS_BACK_PATH = "img/expedition/backs/island_back_";
    static constexpr std::string_view SHADOW_FLAG = "_shadow";

    // Anything but a father or a mother.
    bool isChild() const;
    // None when the catalogue lacks the species.
    std::shared_ptr<ZooAnimalType> ZooType() const;
    std::string getBackPath() const;
    // The silhouette while the animal is locked.
    std::string getImagePath(bool isLock) const;
    std::string Name() const;

    std::string Gender;
    int aType = 0;
    int AreaId = 0;
    // Seconds to produce this animal.
    std::optional<int> ChildInitTime;
    // The animals the player must own before producing this one.
    std::vector<int> NeedAnmls;
    ItemCount ChildInitPrice;
    // Finishes a whole production at once.
    ItemCount ChildInitForcePrice;
    std::optional<int> NeedActionId;
};

ENGINE_JSON_RECORD(ZooAnimalData);

template <>
struct MergeMembers<ZooAnimalData> {
    using T = ZooAnimalData;
    static constexpr std::string_view Name = "ZooAnimalData";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollectionItemCode>::Members,
        std::make_tuple(ParamDecorator("Gender", &T::Gender, MergeType::REWRITE),
            ParamDecorator("aType", &T::aType, MergeType::REWRITE),
            ParamDecorator("AreaId", &T::AreaId, MergeType::REWRITE),
            ParamDecorator("ChildInitTime", &T::ChildInitTime, MergeType::REWRITE),
            ParamDecorator("NeedAnmls", &T::NeedAnmls, MergeType::REWRITE),
            ParamDecorator("ChildInitPrice", &T::ChildInitPrice, MergeType::REWRITE),
            ParamDecorator("ChildInitForcePrice", &T::ChildInitForcePrice, MergeType::REWRITE),
            ParamDecorator("NeedActionId", &T::NeedActionId, MergeType::REWRITE)));
};
