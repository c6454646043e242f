#pragma once
// Binds its child actions to clicks on its map object: each click runs them
// one after another, ignoring clicks until they have run through.

#include "Static/Story/Actions/IBase/IActionsAction.h"
#include "Static/Story/Actions/IBase/IObjectAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class SetOnClickActions : public AbstractAction, public IObjectAction, public IActionsAction {
public:
    static constexpr std::string_view TYPE = "set_on_click";
    static constexpr std::string_view NAME = "Действия при клике";
    static constexpr std::string_view DESC = "Запустить набор действий при клике на объект";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
};
