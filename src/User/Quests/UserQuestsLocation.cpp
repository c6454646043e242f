#include "User/Quests/UserQuestsLocation.h"

#include "Static/Story/Quests/LocationQuests.h"

#include <algorithm>
#include <utility>

UserQuestsLocation::UserQuestsLocation(std::shared_ptr<LocationQuests> questsStatic, const UserMap* /*userMap*/)
    : QuestsStatic(std::move(questsStatic))
{
    if (QuestsStatic == nullptr) {
        return;
    }
    for (const auto& [id, quest] : QuestsStatic->All()) {
        AllQuests.push_back(std::make_unique<UserQuestLocation>(quest));
    }
}

UserQuestLocation* UserQuestsLocation::operator[](int questId) const
{
    for (const auto& quest : AllQuests) {
        if (quest->Id() == questId) {
            return quest.get();
        }
    }
    return nullptr;
}

std::vector<UserQuestAbstract*> UserQuestsLocation::QuestsToShow() const
{
    std::vector<UserQuestAbstract*> shown;
    for (const auto& quest : AllQuests) {
        if (!quest->End) {
            shown.push_back(quest.get());
        }
    }
    return shown;
}

bool UserQuestsLocation::HasQuestsToShow() const
{
    return std::any_of(AllQuests.begin(), AllQuests.end(), [](const auto& quest) { return !quest->End; });
}

bool UserQuestsLocation::HasQuestsDone() const
{
    return std::any_of(AllQuests.begin(), AllQuests.end(), [](const auto& quest) { return quest->CanGetReward(); });
}
