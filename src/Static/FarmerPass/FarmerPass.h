/*
 * Gives access to the farmer-pass seasons by id and tells whether one is active. Storage,
 * constructors and merge members come from StaticCollectionCode.
 */
#pragma once
// The farmer-pass seasons by id and code ("fp_seasons.json").

#include "Static/FarmerPass/FarmerPassSeason.h"
#include "Static/StaticCollectionCode.h"

#include <memory>

class FarmerPass : public StaticCollectionCode<FarmerPassSeason> {
public:
    using StaticCollectionCode<FarmerPassSeason>::StaticCollectionCode;

    std::shared_ptr<FarmerPassSeason> getSeasonById(int id) const { return Get(id); }
    // False for an unknown season.
    bool isSeasonActive(int id) const
    {
        auto season = Get(id);
        // The null check comes first, as Get may find no season; the answer itself is the season's
        // own.
        return season && season->isActive();
    }
};

template <>
struct MergeMembers<FarmerPass> {
    static constexpr std::string_view Name = "FarmerPass";
    static constexpr auto Members = MergeMembers<StaticCollectionCode<FarmerPassSeason>>::Members;
};
