/*
 * Declares a command that is also a drop-down source: the choices come from the animation target,
 * and the picked one lands in the command's own parameter.
 */
#pragma once
// Sets the walker's walking animation, forced or not.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/Actions/IBase/IDropAction.h"

#include <string_view>
#include <vector>

class SetWalkCommandAction : public AbstractCommand, public IDropAction {
public:
    // Type() looks the command up by this key, and script data names commands by such keys, so
    // stored scripts depend on its spelling.
    static constexpr std::string_view TYPE = "walk_anim_cmd";
    static constexpr std::string_view NAME = "Задать анимацию ходьбы";
    static constexpr std::string_view DESC = "Анимация ходьбы НПС, стандартное значение \"walk\"";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    std::vector<Choice> Drop() const override { return AnimationChoices(AnimationTarget()); }
    std::string SelectDrop() const override;
    void SetSelectDrop(const std::string& value) override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    // Overridden because the animation must also be set when the step is forced.
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
