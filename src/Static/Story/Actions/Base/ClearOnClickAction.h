/*
 * Declares a step that takes no parameters of its own: the object it works on comes from
 * AbstractAction, and Execute does all the work before it returns.
 */
#pragma once
// Unbinds the click actions of its map object.

#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class ClearOnClickAction : public AbstractAction, public IObjectAction {
public:
    // LocationQuests looks the action's type up by this key.
    static constexpr std::string_view TYPE = "clear_on_click";
    static constexpr std::string_view NAME = "Очистить действия при клике";
    static constexpr std::string_view DESC = "Если у объекта были действия при клике, они убираются";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
