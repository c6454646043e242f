/*
 * Identifies each kind of variable panel by a fixed 32-bit number, which PanelTemplates turns into
 * a template path.
 */
#pragma once
// The variable panels, one template each in the host's table.

#include <cstdint>

// Every value is written out, from 0 to 30 without gaps, so adding or moving a name leaves the
// other numbers as they are.
enum class PanelType : std::int32_t {
    Production = 0,
    Planting = 1,
    Process = 2,
    Remove = 3,
    MineProduction = 4,
    Repair = 5,
    Boost = 6,
    FieldProcessWithDrag = 7,
    AnimalPanel = 8,
    PersOrder = 9,
    FruitRemoveRevive = 10,
    HoneyLeft = 11,
    HoneyProduction = 12,
    TaskHelp = 13,
    DecorReward = 14,
    TutorPers = 15,
    PetPanel = 16,
    ProductionComp = 17,
    FieldProcess = 18,
    MushroomProduction = 19,
    PeanutProduction = 20,
    FishProcess = 21,
    BuildProcess = 22,
    PersAdsReward = 23,
    EstatePostmanOrder = 24,
    EstatePostmanCooldown = 25,
    EstatePostmanTakeReward = 26,
    EstatePostmanCantWait = 27,
    HelicopterProduction = 28,
    EstatePostmanCancel = 29,
    TruffelProduction = 30,
};
