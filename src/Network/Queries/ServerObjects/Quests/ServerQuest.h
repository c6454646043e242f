#pragma once
// One quest of the player ("quests2", keyed by quest id).

#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"
#include "Network/Queries/ServerObjects/Quests/ServerTask.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerQuest {
    std::optional<int> Id;
    // The quest is finished.
    std::optional<bool> end;
    // The character who gives the quest.
    std::optional<std::string> Pers;
    // Position in the quest list.
    std::optional<int> Order;
    // Reward.
    std::optional<std::vector<ItemCount>> Rits;
    // Tasks by number.
    std::optional<engine::json::OrderedMap<int, ServerTask>> Tasks;
    std::optional<int> AdvertId;
    std::optional<ServerAdReward> Advert;
};

ENGINE_JSON_RECORD(ServerQuest);
