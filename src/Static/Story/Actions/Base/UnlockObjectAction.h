#pragma once
// Takes the story lock key off its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class UnlockObjectAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlock";
    static constexpr std::string_view NAME = "Разморозить объект";
    static constexpr std::string_view DESC = "Разрешает нажатия на объект";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
