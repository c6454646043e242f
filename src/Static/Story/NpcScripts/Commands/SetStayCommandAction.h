/*
 * Declares a command that also acts as a drop-down list. The selected value is parameter 0 itself,
 * so the list and the script share one stored value.
 */
#pragma once
// Sets the idle animation of the walker's animation queue, forced or not.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/Actions/IBase/IDropAction.h"

#include <string_view>
#include <vector>

class SetStayCommandAction : public AbstractCommand, public IDropAction {
public:
    static constexpr std::string_view TYPE = "stay_anim_cmd";
    static constexpr std::string_view NAME = "Задать idle анимацию";
    static constexpr std::string_view DESC = "Анимация НПС, когда он стоит";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Built at each call, so the choices follow the target of that moment.
    std::vector<Choice> Drop() const override { return AnimationChoices(AnimationTarget()); }
    // Reads through the defaults, giving "stay" while the parameter is missing.
    std::string SelectDrop() const override { return StringParam(0); }
    void SetSelectDrop(const std::string& value) override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
