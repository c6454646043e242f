#pragma once
// Takes items out of the player's bag, here and on the farm, when there are
// enough of them; the change stays on the client.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class RemoveItemFromBagAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "rem_it";
    static constexpr std::string_view NAME = "Удалить предмет из рюкзака";
    static constexpr std::string_view DESC = "Удаляет объект из рюкзака игрока";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Too few items leave the bag as it is.
    engine::Promise<void> Execute() override;
};
