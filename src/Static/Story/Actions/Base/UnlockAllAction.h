#pragma once
// Takes the story lock off every map object and ends its cut scene.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class UnlockAllAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "unlock_all";
    static constexpr std::string_view NAME = "Разморозить все";
    static constexpr std::string_view DESC = "Снова разрешает нажатия на все объекты";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
