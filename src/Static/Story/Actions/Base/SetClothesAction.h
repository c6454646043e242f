#pragma once
// Dresses its character, or the player's without an object, in the clothes
// item of parameter 0; the other parameters are kept for the editor only.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class SetClothesAction : public AbstractAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "set_clothes";
    static constexpr std::string_view NAME = "Надеть одежду";
    static constexpr std::string_view DESC = "Меняем одежду. Действие выполняется мгновенно";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
};
