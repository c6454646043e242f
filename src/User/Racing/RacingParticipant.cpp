/*
 * Keeps a race member's tasks in the order they were first asked for and works out points from
 * them. GetTaskById makes a task on the first request for its id and gives it the percent from
 * AnimalBonus, so SetAnimal has to come before that request. GetActiveTask and GetScore read the
 * same list, while SetUser swaps the model behind User() and raises Updated.
 */
#include "User/Racing/RacingParticipant.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalData.h"
#include "Static/Racing/AnimalsData.h"
#include "Static/StaticData.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/UserData.h"

#include <algorithm>

RacingParticipant::RacingParticipant(std::string uid, std::weak_ptr<::RacingCommunity> community)
    : Uid(std::move(uid)), RacingCommunity(std::move(community))
{
}

void RacingParticipant::SetUser(std::shared_ptr<UserData> user)
{
    // Both references are cleared first: User() prefers _user, so a leftover one would hide the
    // player's model set below.
    _player.reset();
    _user.reset();
    if (user != nullptr && user == Game::User) {
        _player = user;
    } else {
        _user = std::move(user);
    }
    Updated.Invoke();
}

void RacingParticipant::SetAnimal(int animalId, int levelId)
{
    AnimalId = animalId;
    AnimalLevelId = levelId;
}

std::optional<int> RacingParticipant::AnimalBonus() const
{
    const UserData* user = Game::User.get();
    if (user == nullptr || user->GlobalRacing == nullptr || Game::Static == nullptr || Game::Static->AnimalsData == nullptr) {
        return std::nullopt;
    }
    const auto animal = Game::Static->AnimalsData->Get(AnimalId);
    const int sport = user->GlobalRacing->TypeId;
    const RacingType* property = animal != nullptr ? animal->GetPropertyById(sport) : nullptr;
    const AnimalLevel* level = property != nullptr ? property->GetLevelById(AnimalLevelId) : nullptr;
    if (level == nullptr) {
        return std::nullopt;
    }
    // Clothes count for the current player only: a level value of 10 with clothes worth 5 gives 15
    // for the player and 10 for another member.
    const int clothes = Uid == user->Uid() ? animal->GetActiveClothesBonus(sport) : 0;
    return clothes + level->Value;
}

std::shared_ptr<ActiveRacingTask> RacingParticipant::GetTaskById(int id)
{
    const auto found = std::find_if(Tasks.begin(), Tasks.end(), [id](const auto& task) { return task->Id == id; });
    if (found != Tasks.end()) {
        return *found;
    }
    const auto bonus = AnimalBonus();
    if (!bonus) {
        // The task still counts; only the animal's bonus is unknown.
        GameLogger::warning("[Racing] no catalogue animal " + std::to_string(AnimalId) + " level "
            + std::to_string(AnimalLevelId) + " for " + Uid);
    }
    // Worked out only when a task is made; a lookup that finds the id returns above and leaves
    // Bonus as it was.
    Bonus = bonus.value_or(0);
    auto task = std::make_shared<ActiveRacingTask>(id, RacingCommunity, Uid, Bonus);
    // The front place marks the newest task, the only one GetActiveTask looks at.
    Tasks.insert(Tasks.begin(), task);
    return task;
}

std::shared_ptr<ActiveRacingTask> RacingParticipant::GetActiveTask() const
{
    if (Tasks.empty()) {
        return nullptr;
    }
    const auto& newest = Tasks.front();
    return newest->IsActive() && newest->IsNormal() ? newest : nullptr;
}

int RacingParticipant::GetScore() const
{
    int score = 0;
    for (const auto& task : Tasks) {
        if (task->IsComplete()) {
            score += task->Award + task->GetBonus();
        }
    }
    return score;
}
