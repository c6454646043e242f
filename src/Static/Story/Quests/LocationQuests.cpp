#include "Static/Story/Quests/LocationQuests.h"

#include <utility>

LocationQuests::LocationQuests(const UserMap* userMap, const engine::json::Value& /*token*/) : _userMap(userMap) {}

LocationQuest* LocationQuests::operator[](int questId) const
{
    const auto found = _quests.find(questId);
    return found != _quests.end() ? found->second.get() : nullptr;
}

void LocationQuests::Add(std::shared_ptr<LocationQuest> quest)
{
    if (quest == nullptr) {
        return;
    }
    for (const auto& task : quest->Tasks) {
        if (task != nullptr) {
            task->Quest = quest.get();
        }
    }
    const int id = quest->Id;
    _quests.insert_or_assign(id, std::move(quest));
}
