/*
 * Drives a tree through its levels: a collected harvest moves it up and starts the new level's
 * contract, until a level that does not bear stops the chain. The level number picks the contract
 * from the entity's list. The academy can grant one more harvest at level 3, and
 * LevelAlreadyDoubled records that it was used.
 */
#include "User/Map/Production/UserMapObjectFruitTree.h"

#include "Game.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityTree.h"
#include "User/Academy/UserAcademy.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <string>

std::shared_ptr<EntityTree> UserMapObjectFruitTree::TreeEntity() const
{
    return std::dynamic_pointer_cast<EntityTree>(Entity);
}

int UserMapObjectFruitTree::LevelId() const { return Level != nullptr ? Level->Id : 0; }

bool UserMapObjectFruitTree::CanRepair() const { return LevelId() == TREE_CAN_REPAIR_LEVEL; }

// Levels 1, 2, 3 and 5 bear. A tree without a level counts as 0 and passes here too, but
// RunLevelContract then turns it away.
bool UserMapObjectFruitTree::Bears() const { return LevelId() != TREE_CAN_REPAIR_LEVEL && LevelId() != TREE_MAX_LEVEL; }

int UserMapObjectFruitTree::HarvestEndLevel() const
{
    const UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    return academy != nullptr ? academy->GetFruitTreeHarvestEndLevel(Entity.get()) : TREE_HARVEST_COUNT;
}

void UserMapObjectFruitTree::StartBuild()
{
    UserMapObjectProduction::StartBuild();
    auto entity = ProductionEntity();
    auto free = GetFreeSlots();
    if (entity != nullptr && !entity->Contracts.empty() && !free.empty()) {
        free.front()->RunContract(entity->Contracts.front(), true);
    }
}

void UserMapObjectFruitTree::RunContractIfCan()
{
    if (Bears()) {
        RunLevelContract();
    }
}

void UserMapObjectFruitTree::RunLevelContract()
{
    auto entity = ProductionEntity();
    auto free = GetFreeSlots();
    // Levels count from 1 and contracts from 0, so level 5 takes index 4 and level 0 gives -1. A
    // level with no contract of its own starts nothing.
    const int position = LevelId() - 1;
    if (entity == nullptr || free.empty() || position < 0 || position >= static_cast<int>(entity->Contracts.size())) {
        return;
    }
    free.front()->RunContract(entity->Contracts[static_cast<std::size_t>(position)], true);
}

bool UserMapObjectFruitTree::MoveToNextLevel()
{
    // Without a next level the tree stays where it is, and the entity's levels are written to the
    // log to show where the track ends.
    auto next = NextLevel();
    if (next != nullptr) {
        SetLevel(std::move(next));
        return true;
    }
    std::string message = "Level null in object " + (Entity != nullptr ? Entity->ClassName : std::string{}) + ":"
        + std::to_string(Id) + ". Last level " + std::to_string(LevelId()) + ".\nEntity level track:";
    if (Entity != nullptr && Entity->Levels) {
        for (const auto& [id, level] : *Entity->Levels) {
            message += level != nullptr ? "\nLevel ID: " + std::to_string(id) + ". Level info: [Id:"
                    + std::to_string(level->Id) + ", MaxSlots:" + std::to_string(level->MaxSlots) + "]"
                                        : "\nLevel ID: " + std::to_string(id) + ". Level info: null";
        }
    }
    engine::Log::Write(engine::LogLevel::Warning, message);
    engine::Log::Write(engine::LogLevel::Error, "Level null in MapObjectTree");
    return false;
}

bool UserMapObjectFruitTree::CollectContract(UserMapObjectSlot* slot)
{
    if (!UserMapObjectProduction::CollectContract(slot)) {
        return false;
    }
    // With a harvest end level above 3, the first harvest at level 3 sets the flag and keeps the
    // level, so the same contract runs again. The second finds the flag set and moves the tree on.
    if (LevelId() == TREE_HARVEST_COUNT && HarvestEndLevel() > TREE_HARVEST_COUNT && !LevelAlreadyDoubled) {
        LevelAlreadyDoubled = true;
    } else if (!MoveToNextLevel()) {
        return false;
    }
    // This does nothing on a level that waits for repair or ends the track, so the call needs no
    // check here.
    RunContractIfCan();
    return true;
}
