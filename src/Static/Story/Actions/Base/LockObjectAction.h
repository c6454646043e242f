#pragma once
// Freezes its map object with the story lock key.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class LockObjectAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "lock";
    static constexpr std::string_view NAME = "Заморозить объект";
    static constexpr std::string_view DESC = "Запрещает нажатия на объект";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;

    // Adds or removes the story lock key on the action's object.
    static void SetObjectLock(const AbstractAction& action, bool locked);
};
