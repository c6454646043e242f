#pragma once
// Gives its map object a new idle animation, played at once when nothing else is queued.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>

class IdleAnimAction : public AbstractAction, public IDropAction {
public:
    static constexpr std::string_view TYPE = "idle_anim";
    static constexpr std::string_view NAME = "Анимация IDLE";
    static constexpr std::string_view DESC = "Задаем объекту idle анимацию";

    const ActionType& Type() const override;
    engine::Promise<void> Execute() override;
    // The animations of the object's controller, by name.
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override;
    void SetSelectDrop(const std::string& value) override;
};
