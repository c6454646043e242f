#pragma once
// Walks the walker to one open object of an entity, drawn at random among
// those not removed, fully shown and touchable; forced, puts it at the end of that path.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include <string>

#include <string_view>

class GoToEntityModelIdCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "goto_type_cmd";
    static constexpr std::string_view NAME = "Идти до сущности";
    static constexpr std::string_view DESC = "НПС идет до случайного открытого объекта выбранной сущности";

    const ActionType& Type() const override;
    // Also takes the model id of the location object with that id; none without one.
    void SetObjectId(int id) override;
    // Then "obj_type", read last, wins.
    void ParseData(const engine::json::Node& data) override;
    nlohmann::ordered_json Serialize() override;
    // None when no object qualifies.
    ::MapObject* ChooseObject(const BaseCommandController& controller) const;

    std::string EntityModelId;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
