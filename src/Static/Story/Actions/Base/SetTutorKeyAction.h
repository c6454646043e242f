#pragma once
// Stores a tutorial key of the player, on the server as well.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class SetTutorKeyAction : public AbstractAction, public IDropAction {
public:
    static constexpr std::string_view TYPE = "set_tt_key";
    static constexpr std::string_view NAME = "Сохранить туторный ключ";
    static constexpr std::string_view DESC = "Сохраняет в данные пользователя любой туторный ключ";
    static constexpr std::string_view HELICOPTER_UNLOCK = "est_hp_unlock";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    // The one key offered: the estate helicopter's.
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override;
    void SetSelectDrop(const std::string& value) override;
};
