#pragma once
// Plays a named animation on its object or on the walker; nothing when forced.
// The party guest's bubble parameter exists only on a party map.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/Actions/IBase/IDropAction.h"

#include <string_view>
#include <vector>

class UseAnimCommandAction : public AbstractCommand, public IDropAction {
public:
    static constexpr std::string_view TYPE = "anim_cmd";
    static constexpr std::string_view NAME = "Проиграть анимацию";
    static constexpr std::string_view DESC = "Дает НПС анимацию с названием; поворот 0 без изменений, 1 вперед влево, 2 назад влево, 3 назад вправо, 4 вперед вправо";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override;
    // Previews the animation on the target.
    void SetSelectDrop(const std::string& value) override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
