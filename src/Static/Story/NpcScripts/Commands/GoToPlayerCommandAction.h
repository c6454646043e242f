#pragma once
// Walks the walker towards the map's player, stopping parameter 0 cells short;
// forced, puts it on that cell of its path.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class GoToPlayerCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "goto_player_cmd";
    static constexpr std::string_view NAME = "Идти до игрока";
    static constexpr std::string_view DESC = "НПС идет до игрока и останавливается на заданной дистанции от него";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
