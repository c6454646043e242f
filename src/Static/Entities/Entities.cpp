/*
 * Joins the sections read into one entity map and, after a merge, derives what entities need to
 * know of each other. AfterMerge initialises every entity first, then runs the steps that link
 * them, each rebuilding or overwriting its result.
 */
#include "Static/Entities/Entities.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <string>
#include <utility>

Entities::Entities(EntitiesServerData data)
{
    for (auto& section : data.Sections) {
        for (const auto& [id, record] : *section.Records) {
            record->SetId(id);
            record->Type = std::string(section.Key);
        }
        // The first section becomes the map itself instead of a copy of it.
        if (All->empty()) {
            // The records were stamped above because the map is given away here.
            All = std::move(section.Records);
            continue;
        }
        for (const auto& [id, record] : *section.Records) {
            All->insert_or_assign(id, record);
        }
    }
}

void Entities::AfterMerge()
{
    for (const auto& [id, entity] : *All) {
        entity->StaticInitialization();
    }
    CollectZooAttractions();
    LinkWorkers();
    MarkEntityItems();
}

void Entities::CollectZooAttractions()
{
    ZooAttractionsEntities.clear();
    for (const auto& [id, entity] : *All) {
        auto production = std::dynamic_pointer_cast<EntityProduction>(entity);
        if (production && production->CanPlaceInZoo) {
            ZooAttractionsEntities.push_back(std::move(production));
        }
    }
}

void Entities::LinkWorkers()
{
    // All lists are emptied before the second loop links anything; in a single loop, a house
    // visited after its building would lose it again.
    for (const auto& [id, entity] : *All) {
        if (auto* house = dynamic_cast<EntityWorkerHouse*>(entity.get())) {
            house->ClearWorkersFor();
        }
    }
    for (const auto& [id, entity] : *All) {
        auto* production = dynamic_cast<EntityProduction*>(entity.get());
        if (production && production->WorkersData) {
            production->WorkersData->UpdateHouse();
        }
    }
}

void Entities::MarkEntityItems()
{
    if (!Game::Static || !Game::Static->Items) {
        return;
    }
    for (const auto& [id, item] : *Game::Static->Items->All) {
        if (!item->IsEntityItem()) {
            continue;
        }
        // An item whose entity is unknown is skipped, and when two items name the same entity the
        // later one stays.
        if (auto entity = Get(item->EntityId)) {
            entity->EntityBuildItem = item;
        }
    }
}
