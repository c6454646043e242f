#pragma once
// A community competing in the race.

#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerRacingCommunity {
    std::string Id;
    std::optional<int> Score;
    // Number of the community in the race.
    std::optional<int> Num;
    std::string Name;
    // Emblem in its text form.
    std::string Img;
    // Uids of the racers.
    std::optional<std::vector<std::string>> Users;
    // Uids of the active racers.
    std::optional<std::vector<std::string>> ActiveUsers;
    // Racing animals of the racers.
    std::optional<std::vector<std::vector<std::string>>> AnimalData;
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerRaceTask>> Tasks;
};

ENGINE_JSON_RECORD(ServerRacingCommunity);
