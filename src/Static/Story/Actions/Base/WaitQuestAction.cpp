/*
 * Subscribes to the update event of the player's quests and checks the waited quest right after
 * that and again at each update. The quest is looked up anew by questId each time, through the
 * action's quest, its location and the map's quest component. A missing link in that path counts
 * as done. questId comes from the story node or from the choice in the drop-down list.
 */
#include "Static/Story/Actions/Base/WaitQuestAction.h"

#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "Static/Story/Quests/StoryNodeReading.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "Utils/Utils.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

// The subscribed callback holds a bare this, so the subscription must end with the object even if
// Dispose was not called.
WaitQuestAction::~WaitQuestAction() { _questsUpdated.Dispose(); }

const ActionType& WaitQuestAction::Type() const { return LocationQuests::GetActionType(TYPE); }

void WaitQuestAction::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    if (const auto quest = data.Find("quest")) {
        // A "quest" that does not read as an integer gives 0; without the field questId keeps its
        // value.
        questId = StoryNodeReading::IntOf(*quest).value_or(0);
    }
}

engine::json::Value WaitQuestAction::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    if (questId != 0) {
        node["quest"] = questId;
    }
    return node;
}

UserQuestsLocation* WaitQuestAction::UserQuests() const
{
    const UserMap* map = Quest != nullptr && Quest->Parent != nullptr ? Quest->Parent->Map() : nullptr;
    const auto* quests = map != nullptr ? map->GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    return quests != nullptr ? quests->UserQuests.get() : nullptr;
}

::UserQuestLocation* WaitQuestAction::UserQuestLocation() const
{
    const UserQuestsLocation* quests = UserQuests();
    return quests != nullptr ? (*quests)[questId] : nullptr;
}

engine::Promise<void> WaitQuestAction::Execute()
{
    // The old subscription goes first, so a repeated Execute leaves one listener, and it serves
    // the new promise.
    _questsUpdated.Dispose();
    questDeferred = engine::Promise<void>();
    if (UserQuestsLocation* quests = UserQuests()) {
        _questsUpdated = quests->EventsUpdated.Subscribe([this] { CheckComplete(); });
    }
    // A quest already rewarded may send no further update, so the present state is checked too.
    CheckComplete();
    return questDeferred;
}

void WaitQuestAction::CheckComplete()
{
    const ::UserQuestLocation* quest = UserQuestLocation();
    if (quest == nullptr || quest->GotReward()) {
        // Updates can still arrive after completion, because the subscription lasts until Dispose.
        Utils::ResolveOnce(questDeferred);
    }
}

void WaitQuestAction::Dispose()
{
    _questsUpdated.Dispose();
    AbstractAction::Dispose();
}

std::vector<IDropAction::Choice> WaitQuestAction::Drop() const
{
    std::vector<Choice> choices;
    if (const LocationQuests* quests = Quest != nullptr ? Quest->Parent : nullptr) {
        for (const auto& [id, quest] : quests->All()) {
            choices.emplace_back(quest->LocaliseName(), std::to_string(id));
        }
    }
    return choices;
}

std::string WaitQuestAction::SelectDrop() const { return std::to_string(questId); }

void WaitQuestAction::SetSelectDrop(const std::string& value)
{
    int id = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
    // Only a whole int is taken: "12" sets 12, while "", "12a" or a number out of range leaves
    // questId as it was.
    if (error == std::errc() && end == value.data() + value.size()) {
        questId = id;
    }
}
