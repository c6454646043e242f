/*
 * Keeps the farm quests in step with the server's records and works out what to announce. Update
 * compares each known quest before and after its record, then raises the events once the whole
 * section is applied, so listeners see the finished state. The other methods only read the list.
 */
#include "User/Quests/UserQuests.h"

#include "Network/Queries/ServerObjects/Quests/ServerQuest.h"

#include <algorithm>
#include <iterator>
#include <random>

void UserQuests::Update(const Section* section)
{
    if (section == nullptr) {
        return;
    }
    bool added = false;
    bool finished = false;
    bool progress = false;
    for (const auto& [id, record] : *section) {
        UserQuest* quest = (*this)[id];
        if (quest == nullptr) {
            auto created = std::make_shared<UserQuest>(id);
            created->Update(record);
            Quests.insert_or_assign(id, std::move(created));
            // A new quest skips the comparison below, so one that arrives already complete raises
            // no finished event.
            added = added || !firstUpdate;
            continue;
        }
        // Read before the record is applied, because Update overwrites the values needed for the
        // comparison.
        const bool wasFinished = quest->IsAllTasksFinished();
        const int wasProgress = quest->Progress();
        quest->Update(record);
        const bool isFinished = quest->IsAllTasksFinished();
        // Progress going from 3 to 5 on a quest still open marks progress; if those 5 complete its
        // tasks, it marks finished instead, which then stays set for the section.
        if (finished || (!wasFinished && isFinished)) {
            finished = true;
        } else if (!progress && !isFinished && quest->Progress() > wasProgress) {
            progress = true;
        }
    }
    InvokeEventsUpdated();
    if (added) {
        InvokeEventsNew();
    }
    if (finished) {
        InvokeFinishedEvent();
    } else if (progress) {
        InvokeProgressEvent();
    }
    // An empty section counts as the first load too; a null one does not.
    firstUpdate = false;
}

std::shared_ptr<UserQuest> UserQuests::GetRandom() const
{
    if (Quests.empty()) {
        return nullptr;
    }
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, hence the size less one; the empty check above keeps that from
    // wrapping around.
    std::uniform_int_distribution<std::size_t> pick(0, Quests.size() - 1);
    return std::next(Quests.begin(), static_cast<std::ptrdiff_t>(pick(random)))->second;
}

UserQuest* UserQuests::operator[](int id) const
{
    const auto found = Quests.find(id);
    return found != Quests.end() ? found->second.get() : nullptr;
}

std::vector<UserQuestAbstract*> UserQuests::QuestsToShow() const
{
    std::vector<UserQuestAbstract*> shown;
    for (const auto& [id, quest] : Quests) {
        if (!quest->GotReward()) {
            shown.push_back(quest.get());
        }
    }
    return shown;
}

bool UserQuests::HasQuestsToShow() const
{
    return std::any_of(Quests.begin(), Quests.end(), [](const auto& entry) { return !entry.second->GotReward(); });
}

bool UserQuests::HasQuestsDone() const
{
    return std::any_of(Quests.begin(), Quests.end(), [](const auto& entry) { return entry.second->CanGetReward(); });
}
