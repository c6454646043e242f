#pragma once
// The story action that hides its map object: the object's character ends its
// script, the object fades out, its location object is marked hidden and the
// clouds over it open. The chain goes on at once, not waiting for the fade.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class SetHideAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "set_hide";
    static constexpr std::string_view NAME = "Скрыть объект";
    static constexpr std::string_view DESC = "Делает объект невидимым, например, исчезают старые поля при починке фермы";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    // Parameter 1 as a flag when it is set; true otherwise.
    bool NeedOpenClouds() const;
};
