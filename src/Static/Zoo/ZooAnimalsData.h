#pragma once
// The zoo animals (Game.Static.ZooData), by id and code.

#include "Static/StaticCollectionCode.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalType.h"

#include <memory>
#include <string_view>
#include <vector>

class ZooAnimalsData : public StaticCollectionCode<ZooAnimalData> {
public:
    using StaticCollectionCode<ZooAnimalData>::StaticCollectionCode;

    // By ascending id, whatever the order of the file.
    std::vector<std::shared_ptr<ZooAnimalData>> getAllByTypeId(int typeId) const;
    // The first in catalogue order.
    std::shared_ptr<ZooAnimalData> getZooAnimalByTypeAndGender(
        const ZooAnimalType& type, std::string_view gender) const;
    std::shared_ptr<ZooAnimalData> GetZooAnimalById(int id) const;
    // The animal species (not ghosts or holiday guests) with at least one
    // animal available on the islands, in the order of their first such animal.
    std::vector<std::shared_ptr<ZooAnimalType>> getAllUsedTypes() const;
};

template <>
struct MergeMembers<ZooAnimalsData> {
    static constexpr std::string_view Name = "ZooAnimalsData";
    static constexpr auto Members = MergeMembers<StaticCollection<ZooAnimalData>>::Members;
};
