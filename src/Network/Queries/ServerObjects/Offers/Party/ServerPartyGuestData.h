#pragma once
// A guest as the party record sends it: its model, script, clothes, tasks and,
// for the main guest, how long its stage lasts.

#include "User/Offers/Party/GuestTask.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct ServerPartyGuestData {
    std::optional<std::string> GuestId;
    std::optional<std::int32_t> Script;
    std::optional<engine::json::OrderedMap<std::string, std::string>> Clothes;
    std::optional<std::vector<std::shared_ptr<GuestTask>>> SubTasks;
    std::optional<std::int32_t> Time;
};

ENGINE_JSON_RECORD(ServerPartyGuestData);
