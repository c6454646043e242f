#pragma once
// An area shown inside the location by older scenes; it does nothing now and
// completes at once. Its area defaults to the map shown.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class ShowSubAreaAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "show_sub_container";
    static constexpr std::string_view NAME = "Показать локацию";
    static constexpr std::string_view DESC = "Открывает локацию";

    const ActionType& Type() const override;
    // The default is taken from the map shown at each call.
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }

private:
    mutable std::vector<ParamValue> _paramValues;
};
