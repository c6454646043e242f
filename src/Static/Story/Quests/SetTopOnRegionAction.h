#pragma once
// The story action that makes a region of the current map show the top
// overlay of another number; reading its parameters belongs to the story
// subsystem.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string_view>

class SetTopOnRegionAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "set_top_region";
    static constexpr std::string_view NAME = "Задать подложку";
    static constexpr std::string_view DESC = "Задаёт верхнюю поверхность региона";

    const ActionType& Type() const override;
    // Resolves at once; nothing without a map or a top surface on it.
    engine::Promise<void> Execute() override;

    int ClipId = 0;
    int RegionId = 0;
};
