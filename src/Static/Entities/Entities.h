#pragma once
// The entity catalogue (Game.Static.Entities), built from "entity.json". Once
// merged over the catalogue held, AfterMerge initialises every entity, lists
// the zoo attractions, links buildings to their worker houses and marks the
// entities that academy items build. Every kind is included, for the merge
// to reach each record as its own class.

#include "Static/Entities/EntitiesServerData.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityAchieve.h"
#include "Static/Entities/EntityBorder.h"
#include "Static/Entities/EntityBush.h"
#include "Static/Entities/EntityCote.h"
#include "Static/Entities/EntityField.h"
#include "Static/Entities/EntityHoneyFlower.h"
#include "Static/Entities/EntityIsland.h"
#include "Static/Entities/EntityMushroomGlade.h"
#include "Static/Entities/EntityOrangery.h"
#include "Static/Entities/EntityPeanutBush.h"
#include "Static/Entities/EntityPreset.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityRoad.h"
#include "Static/Entities/EntityShed.h"
#include "Static/Entities/EntitySilo.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityTruffelGlade.h"
#include "Static/Entities/EntityWishDecor.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Entities/EntityZooAviary.h"
#include "Static/StaticCollectionCode.h"

#include <memory>
#include <vector>

class Entities : public StaticCollectionCode<Entity> {
public:
    Entities() = default;
    // The sections in order; each record takes its section's key as its Type
    // and replaces a record of the same id from an earlier section.
    explicit Entities(EntitiesServerData data);

    void AfterMerge();

    // The production entities that may stand in the zoo, in catalogue order.
    std::vector<std::shared_ptr<EntityProduction>> ZooAttractionsEntities;

private:
    void CollectZooAttractions();
    // Every worker house's list is rebuilt, so a reload lists each building once.
    void LinkWorkers();
    void MarkEntityItems();
};

template <>
struct MergeMembers<Entities> {
    static constexpr std::string_view Name = "Entities";
    static constexpr auto Members = MergeMembers<StaticCollection<Entity>>::Members;
};
