/*
 * Holds the player's quests of one location and moves them forward. The constructor wraps each
 * static quest; TryRunNext offers every quest a start, and each CompleteQuest calls it again, so
 * finishing one quest lets those behind it begin. Prerequisites are resolved here by id, as only
 * the set knows all its quests. Delayed work stops once the set is disposed or gone.
 */
#include "User/Quests/UserQuestsLocation.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/OffersController.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Quests/UserQuestsIcon.h"
#include "User/Story/UserStoryCollectItemsQuest.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"
#include "User/UserData.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Resolved when the current map's advert balloon has arrived, or at once without one.
engine::Promise<void> QuestsBalloonOut()
{
    const MapBase* map = Game::Map();
    const auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    return deferreds != nullptr ? deferreds->WaitBalloonOutPromise() : engine::Promise<void>::Resolved();
}

// Adds up counts by item id: 2 of an item merged with 3 of the same gives one entry of 5, and a
// new id goes to the end.
void QuestsMergeInto(std::vector<ItemCount>& into, const std::vector<ItemCount>& items)
{
    for (const ItemCount& item : items) {
        auto same = std::find_if(into.begin(), into.end(), [&](const ItemCount& had) { return had.ItemId == item.ItemId; });
        if (same != into.end()) {
            same->Count += item.Count;
        } else {
            into.push_back(item);
        }
    }
}

} // namespace

// A null static list leaves the set without quests but still with its collect-items quest.
UserQuestsLocation::UserQuestsLocation(std::shared_ptr<LocationQuests> questsStatic, const ::UserMap* userMap)
    : QuestsStatic(std::move(questsStatic)), _userMap(userMap)
{
    if (QuestsStatic != nullptr) {
        for (const auto& [id, quest] : QuestsStatic->All()) {
            AllQuests.push_back(std::make_shared<UserQuestLocation>(quest, *this));
        }
    }
    _collectItemsQuest = std::make_shared<::UserStoryCollectItemsQuest>(*this);
}

UserQuestsLocation::~UserQuestsLocation() = default;

std::shared_ptr<UserQuestLocation> UserQuestsLocation::Find(int questId) const
{
    const auto found = std::find_if(AllQuests.begin(), AllQuests.end(), [questId](const auto& quest) { return quest->Id() == questId; });
    return found != AllQuests.end() ? *found : nullptr;
}

UserQuestLocation* UserQuestsLocation::operator[](int questId) const { return Find(questId).get(); }

UserQuestLocation* UserQuestsLocation::operator[](const LocationQuest& quest) const { return (*this)[quest.Id]; }

void UserQuestsLocation::TryRunNext()
{
    const bool estate = dynamic_cast<const UserMapEstate*>(_userMap) != nullptr;
    const std::weak_ptr<UserQuestsAbstract> weak = weak_from_this();
    // The order matters: `expired()` is tested first, so `_isDisposed` is not read through `this`
    // after the set has been destroyed.
    const auto disposed = [this, weak] { return weak.expired() || _isDisposed; };
    if (disposed()) {
        return;
    }
    QuestsBalloonOut()
        .Then([this, estate, disposed] {
            if (disposed()) {
                return;
            }
            // A quest may end the set's run; the copy keeps the walk safe.
            const std::vector<std::shared_ptr<UserQuestLocation>> quests = AllQuests;
            for (const auto& quest : quests) {
                // Starting a quest raises events whose listeners may dispose the set, so this is
                // checked before each quest and not just once.
                if (disposed()) {
                    return;
                }
                // On an estate the quests start without each opening its own window.
                quest->TryRun(!estate);
            }
            if (Game::User != nullptr) {
                Game::User->InvokeUpdateUser();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// Listeners hear of the completion before the next quests are tried, so changes they make to the
// quest already count in the prerequisite checks. EventsUpdated comes last.
void UserQuestsLocation::CompleteQuest(UserQuestLocation& quest)
{
    OnQuestComplete.Invoke(quest);
    TryRunNext();
    EventsUpdated.Invoke();
}

void UserQuestsLocation::CompleteTask(UserTaskLocation& task) { OnTaskComplete.Invoke(task); }

// Completes quests directly, without tasks' runs or reward screens, and returns their merged
// items.
engine::Promise<std::vector<ItemCount>> UserQuestsLocation::TryEndAllQuests()
{
    std::vector<ItemCount> rewards;
    bool completedOne = true;
    // Each completion can open further quests, so the search restarts from the front with a fresh
    // copy. The loop ends when no quest can give its reward, so completing one has to make its
    // GotReward() true.
    while (completedOne) {
        completedOne = false;
        const std::vector<std::shared_ptr<UserQuestLocation>> snapshot = AllQuests;
        for (const auto& quest : snapshot) {
            if (quest->CanGetReward()) {
                CompleteQuest(*quest);
                QuestsMergeInto(rewards, quest->RewardItems());
                completedOne = true;
                break;
            }
        }
    }
    return engine::Promise<std::vector<ItemCount>>::Resolved(std::move(rewards));
}

std::vector<UserQuestAbstract*> UserQuestsLocation::QuestsToShow() const
{
    std::vector<UserQuestAbstract*> shown;
    for (const auto& quest : AllQuests) {
        // Leaves out quests that are not default or still wait for a prerequisite, even though
        // they are in the set.
        if (quest->QuestStatic->isDefault() && !quest->HasPrevQuests() && !quest->GotReward()) {
            shown.push_back(quest.get());
        }
    }
    return shown;
}

bool UserQuestsLocation::HasQuestsToShow() const { return !QuestsToShow().empty(); }

bool UserQuestsLocation::HasQuestsDone() const
{
    return std::any_of(AllQuests.begin(), AllQuests.end(),
        [](const auto& quest) { return quest->QuestStatic->isDefault() && quest->CanGetReward(); });
}

// One open prerequisite is enough to hold the quest back; a quest without any is free.
bool UserQuestsLocation::HasOpenPrevQuest(const LocationQuest& quest) const
{
    const std::vector<LocationQuest*>& prevs = quest.PrevQuests();
    return std::any_of(prevs.begin(), prevs.end(), [this, &quest](const LocationQuest* prev) {
        const UserQuestLocation* player = prev != nullptr ? (*this)[*prev] : nullptr;
        if (player == nullptr) {
            // The quest then never starts, as the catalogue's order never places it.
            GameLogger::warning("[UserQuestsLocation] Quest " + std::to_string(quest.Id)
                + " waits for a prerequisite the location lacks");
            return true;
        }
        // Tests the reward and not the end flag, so a successor may start as soon as the reward
        // flow of the earlier quest has begun.
        return !player->GotReward();
    });
}

// Finds the quest to do first on the way to the given one. If quest 3 needs 2 and 2 needs an open
// default quest 1, the first loop rejects 2 for its own prerequisite, and the second descends into
// 2 and returns 1. Null means nothing suitable was found.
std::shared_ptr<UserQuestLocation> UserQuestsLocation::GetPrevAvailableQuest(const LocationQuest& quest) const
{
    const std::vector<LocationQuest*>& prevs = quest.PrevQuests();
    for (const LocationQuest* prev : prevs) {
        std::shared_ptr<UserQuestLocation> player = prev != nullptr ? Find(prev->Id) : nullptr;
        if (player != nullptr && !player->End() && !player->HasPrevQuests() && player->QuestStatic->isDefault()) {
            return player;
        }
    }
    // Runs only after all direct prerequisites were turned down, so a near quest wins over a
    // deeper one. No visited quests are remembered, so prerequisites must not form a cycle.
    for (const LocationQuest* prev : prevs) {
        if (prev == nullptr || Find(prev->Id) == nullptr) {
            continue;
        }
        if (std::shared_ptr<UserQuestLocation> deeper = GetPrevAvailableQuest(*prev)) {
            return deeper;
        }
    }
    return nullptr;
}

void UserQuestsLocation::Dispose()
{
    if (_isDisposed) {
        return;
    }
    // Set before the clean-up, so a repeated call returns at once and a pending TryRunNext stops
    // at its next check.
    _isDisposed = true;
    if (OffersController* offers = OffersController::OfHud()) {
        // Icons are removed by the identity of their data object. UserQuestsIcon() makes the data
        // if it was never asked for, while the collect-items icon is removed only if it exists.
        offers->RemoveOfferIconByData(UserQuestsIcon().get());
        if (const auto& icon = _collectItemsQuest->userCollectItemsQuestIcon) {
            offers->RemoveOfferIconByData(icon.get());
        }
    }
    // The quests are disposed but stay in AllQuests, so pointers to them remain valid while the
    // set lives.
    for (const auto& quest : AllQuests) {
        quest->Dispose();
    }
}
