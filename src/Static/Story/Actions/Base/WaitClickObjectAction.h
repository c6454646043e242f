#pragma once
// Holds the chain until the player taps its map object; the object takes that
// tap whatever lock keys it holds, and only that one.

#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class WaitClickObjectAction : public AbstractAction, public IObjectAction {
public:
    static constexpr std::string_view TYPE = "click";
    static constexpr std::string_view NAME = "Ждать клика по объекту";
    static constexpr std::string_view DESC = "Ждем пока юзер не кликнет по объекту";

    const ActionType& Type() const override;
    // At once without the object.
    engine::Promise<void> Execute() override;
};
