#pragma once
// A phone vibration of older scenes; this build has no vibration, so it completes at once.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class VibrateAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "vibrate";
    static constexpr std::string_view NAME = "Вибрация";
    static constexpr std::string_view DESC = "Вибрация на телефоне";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
};
