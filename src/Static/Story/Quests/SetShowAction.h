#pragma once
// The story action that shows its map object: the object fades in and its
// location object is marked shown at once; a story character the shown object
// now stands on steps to the nearest cell out of the clouds. During a
// cut-scene skip only the mark changes.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class SetShowAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "set_show";
    static constexpr std::string_view NAME = "Показать объект";
    static constexpr std::string_view DESC = "Делает объект видимым, например, появляется починенная ферма и поля вокруг";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    engine::Promise<void> SkipExecute() override;

private:
    void MarkShown() const;
    static void MovePlayerOffShownPlace();
};
