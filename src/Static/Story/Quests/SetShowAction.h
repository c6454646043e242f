#pragma once
// The story action that shows its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class SetShowAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "set_show";
    static constexpr std::string_view NAME = "Показать объект";
    static constexpr std::string_view DESC = "Делает объект видимым";

    const ActionType& Type() const override;
    // Its own work comes with the object actions; until then it completes at once.
    engine::Promise<void> Execute() override { return engine::Promise<void>::Resolved(); }
};
