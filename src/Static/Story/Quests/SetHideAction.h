#pragma once
// The story action that hides its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class SetHideAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "set_hide";
    static constexpr std::string_view NAME = "Скрыть объект";
    static constexpr std::string_view DESC = "Делает объект невидимым";

    const ActionType& Type() const override;
    // Its own work comes with the object actions; until then it completes at once.
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
};
