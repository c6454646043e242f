#pragma once
// A location task that waits for an estate bubble (ObjectId) to reach a level.

#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/LocationTask.h"

#include <string_view>
#include <vector>

class WaitLevelTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "wait_level";
    static constexpr std::string_view NAME = "Ждать уровня";
    static constexpr std::string_view DESC = "Действие выполнится после того, как объект появится выбранного уровня";

    const ActionType& Type() const override;
    // Its wait on the estate's levels comes with the estate actions; until then it completes at once.
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }

    // The first level of the range the task waits for.
    int FromLevel = 0;
    // What the level costs while the task waits; empty for the level's own price.
    std::vector<ItemCount> Items;
};
