/*
 * Creates and keeps one star record per production entity. Both asks and server records go through
 * GetByEntity, so they share the same object in All, which owns it.
 */
#include "User/EntityStars/UserEntitiesStars.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/StaticData.h"

UserEntityStars* UserEntitiesStars::GetByEntity(const Entity* entity)
{
    return entity != nullptr ? GetByEntity(entity->Id) : nullptr;
}

UserEntityStars* UserEntitiesStars::GetByEntity(int entityId)
{
    if (auto known = All.find(entityId); known != All.end()) {
        return known->second.get();
    }
    // Missing static data ends the same way as an unknown id or an entity of another type: the
    // cast yields null. Such a failure is not stored, so the next ask looks the entity up again.
    std::shared_ptr<Entity> entity =
        Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(entityId) : nullptr;
    auto production = std::dynamic_pointer_cast<EntityProduction>(entity);
    if (production == nullptr) {
        GameLogger::info("No production " + std::to_string(entityId));
        return nullptr;
    }
    return All.emplace(entityId, std::make_unique<UserEntityStars>(std::move(production))).first->second.get();
}

void UserEntitiesStars::Update(const engine::json::OrderedMap<int, ServerEntityStars>* records)
{
    if (records == nullptr) {
        return;
    }
    for (const auto& [entityId, record] : *records) {
        // One entity's failed update does not stop the loop, since the result is not used here.
        if (UserEntityStars* stars = GetByEntity(entityId)) {
            stars->Update(&record);
        }
    }
}
