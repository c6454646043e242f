#pragma once
// Closes the tutorial hand over its map object and forgets it.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class RemoveTutorHandAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "rm_hand";
    static constexpr std::string_view NAME = "Палец УДАЛИТЬ";
    static constexpr std::string_view DESC = "Убирает обучающий палец с объекта";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
