#pragma once
// Leaves the location for another area (an island, an estate, the farm, the
// zoo); the action completes one frame later and the change goes on by itself.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class GoToAreaAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "go_to_area";
    static constexpr std::string_view NAME = "Выйти из локации";
    static constexpr std::string_view DESC = "Открывает любую локаци (ферма, зоопарк, любой остров, поместье и тд.)";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
};
