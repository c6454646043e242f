#pragma once
// Walks the walker up to its object; forced, puts it on the last cell of its path there.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"

#include <string_view>

class GoToObjectCommandAction : public AbstractCommand, public IEndPointCommandAction {
public:
    static constexpr std::string_view TYPE = "goto_cmd";
    static constexpr std::string_view NAME = "Идти до объекта";
    static constexpr std::string_view DESC = "НПС идет до объекта";

    const ActionType& Type() const override;
    // The first cell around the object (border 1) free of objects; (0, 0) without one.
    IsoCell EndPoint() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
