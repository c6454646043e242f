#pragma once
// Freezes every map object that holds lock keys and starts the cut scene of that name.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class LockAllAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "lock_all";
    static constexpr std::string_view NAME = "Заморозить все";
    static constexpr std::string_view DESC = "Запрещает нажатия во всей игре";

    static constexpr const char* LOCK_KEY = "lock_action";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;

    // Adds or removes LOCK_KEY on every map object with lock keys.
    static void SetLockOnAll(bool locked);
};
