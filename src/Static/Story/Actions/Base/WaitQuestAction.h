#pragma once
// Holds the chain until the player's quest of this location has got its
// reward; a quest the player's location lacks lets the chain go on at once.

#include "Static/Story/Actions/IBase/IDropAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "engine/core/Disposable.h"

#include <string_view>

class UserQuestLocation;
class UserQuestsLocation;

class WaitQuestAction : public AbstractAction, public IDropAction {
public:
    static constexpr std::string_view TYPE = "wait_quest";
    static constexpr std::string_view NAME = "Ждать завершения квеста";
    static constexpr std::string_view DESC = "Действие завершится, как только квест будет выполнен";

    ~WaitQuestAction() override;

    const ActionType& Type() const override;
    // Reads "quest" when present.
    void Create(const engine::json::Node& data) override;
    // Writes "quest" unless 0.
    engine::json::Value Serialize() override;
    engine::Promise<void> Execute() override;
    void CheckComplete();
    void Dispose() override;
    // The location's quests as (localised name, id).
    std::vector<Choice> Drop() const override;
    std::string SelectDrop() const override;
    void SetSelectDrop(const std::string& value) override;

    // The player's quests of the location of the action's quest; none without them.
    UserQuestsLocation* UserQuests() const;
    // The waited quest among them, or none.
    ::UserQuestLocation* UserQuestLocation() const;

    int questId = 0;
    engine::Promise<void> questDeferred;

private:
    engine::Disposable _questsUpdated;
};
