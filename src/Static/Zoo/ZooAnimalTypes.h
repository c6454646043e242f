/*
 * Gives the species catalogue its named page and species ids and a query by page, while storage
 * and lookup come from StaticCollectionCode.
 */
#pragma once
// The zoo species (Game.Static.ZooTypes), by id and code.

#include "Static/StaticCollectionCode.h"
#include "Static/Zoo/ZooAnimalType.h"

#include <memory>
#include <vector>

class ZooAnimalTypes : public StaticCollectionCode<ZooAnimalType> {
public:
    // Pages of the zoo book.
    static constexpr int ANIMALS_BOKKMARK_ID = 1;
    // Of these four pages, ZooAnimalType::isAnimal refuses 2 and 3 and accepts 1 and 4.
    static constexpr int GHOSTS_BOKKMARK_ID = 2;
    static constexpr int NEW_YEAR_BOKKMARK_ID = 3;
    static constexpr int NEW_ANIMALS_BOKKMARK_ID = 4;

    // Species the game code names.
    static constexpr int LEMUR = 1;
    static constexpr int ENOT = 2;
    static constexpr int KOALA = 3;
    static constexpr int FENEK = 4;
    static constexpr int KAKADU = 7;
    static constexpr int KANGAROO = 8;
    static constexpr int CROCODILE = 9;
    static constexpr int SKUNK = 10;

    using StaticCollectionCode<ZooAnimalType>::StaticCollectionCode;

    // In catalogue order.
    std::vector<std::shared_ptr<ZooAnimalType>> getAllAnimalsByBookmarkId(int bookmarkId) const;
};

template <>
struct MergeMembers<ZooAnimalTypes> {
    static constexpr std::string_view Name = "ZooAnimalTypes";
    // Nothing is added to the collection's own members, as this class has only constants and a
    // query.
    static constexpr auto Members = MergeMembers<StaticCollection<ZooAnimalType>>::Members;
};
