/*
 * Declares the story action that ends a touch lock; it has no keys of its own and uses those of
 * TouchLockAction.
 */
#pragma once
// Releases the input lock of "touch_lock".

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class TouchUnlockAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "touch_unlock";
    static constexpr std::string_view NAME = "TouchUnlock";
    static constexpr std::string_view DESC = "Анлочит экран";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
