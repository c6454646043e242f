#pragma once
// The house the workers of production buildings live in. It knows which
// buildings hire from it and the lowest house level their hired workers need,
// at which a new house starts.

#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityWorkersData.h"

#include <memory>
#include <string_view>
#include <vector>

class EntityWorkerHouse : public EntityProduction {
public:
    static constexpr std::string_view TYPE = EntityType::WORKERS_HOUSE;

    // The level whose id is the lowest level needed; none when no level has that id.
    std::shared_ptr<EntityLevel> MinLevel() const { return GetLevelById(_minLevelIndex); }
    void AddWorkersFor(std::shared_ptr<EntityWorkersData> workers) { WorkersFor.push_back(std::move(workers)); }
    // Raises the lowest level needed; it never falls while the game runs.
    void UpdateMinLevel(int index);
    // Forgets the buildings listed, before the catalogue links them again.
    void ClearWorkersFor() { WorkersFor.clear(); }

    // The buildings whose workers live here.
    std::vector<std::shared_ptr<EntityWorkersData>> WorkersFor;

private:
    int _minLevelIndex = 1;
};

ENGINE_JSON_RECORD(EntityWorkerHouse);

template <>
struct MergeMembers<EntityWorkerHouse> {
    static constexpr std::string_view Name = "EntityWorkerHouse";
    static constexpr auto Members = MergeMembers<EntityProduction>::Members;
};
