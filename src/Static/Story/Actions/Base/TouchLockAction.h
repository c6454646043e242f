#pragma once
// Locks all input until a "touch_unlock"; the lock is one key, however often it is taken.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class TouchLockAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "touch_lock";
    static constexpr std::string_view NAME = "TouchLock";
    static constexpr std::string_view DESC = "Лочит экран";
    static constexpr std::string_view LOCK_KEY = "touch_lock";
    // The input locker's key.
    static constexpr std::string_view LOCKER_KEY = "TouchLockAction";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
