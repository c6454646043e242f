#pragma once
// The story action that makes a region of the current map show the top
// overlay of another number.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string_view>
#include <vector>

class SetTopOnRegionAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "set_top_region";
    static constexpr std::string_view NAME = "Задать подложку";
    static constexpr std::string_view DESC = "Задаёт верхнюю поверхность региона";

    const ActionType& Type() const override;
    // Resolves at once; nothing without a map or a top surface on it.
    engine::Promise<void> Execute() override;

    const std::vector<ParamValue>* ParamValues() const override;
    int clipId() const { return IntParam(0); }
    int regionId() const { return IntParam(1); }
};
