#pragma once
// One member of a community in the race: the racing animal it runs with and
// the tasks it took, newest first.

#include "engine/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActiveRacingTask;
class RacingCommunity;
class UserData;

class RacingParticipant {
public:
    RacingParticipant(std::string uid, std::weak_ptr<RacingCommunity> community);

    void SetUser(std::shared_ptr<UserData> user);
    // The member's model. The current player's is only looked at, not held:
    // that model holds the race, which would otherwise hold it back.
    std::shared_ptr<UserData> User() const { return _user != nullptr ? _user : _player.lock(); }
    void SetAnimal(int animalId, int levelId);
    // The task of that number; made, with the member's bonus, when missing.
    std::shared_ptr<ActiveRacingTask> GetTaskById(int id);
    // The newest task while it runs, else none.
    std::shared_ptr<ActiveRacingTask> GetActiveTask() const;
    int TasksCount() const { return static_cast<int>(Tasks.size()); }
    // Award and bonus of every completed task.
    int GetScore() const;
    // The percent the member's animal adds to an award in this race: its
    // level's value, plus its clothes for the player's own animal; none when
    // the catalogue lacks the animal or the level.
    std::optional<int> AnimalBonus() const;

    std::string Uid;
    int AnimalId = 1;
    int AnimalLevelId = 1;
    int Bonus = 0;
    std::vector<std::shared_ptr<ActiveRacingTask>> Tasks;
    std::weak_ptr<::RacingCommunity> RacingCommunity;
    engine::Event<> Updated;

private:
    std::shared_ptr<UserData> _user;
    std::weak_ptr<UserData> _player;
};
