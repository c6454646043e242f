#pragma once
// The reward shown for watching an advert.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerAdReward {
    std::optional<std::vector<ItemCount>> Items;
    // Localisation key of the reward text.
    std::string TranslKey;
    std::optional<std::vector<std::string>> TranslArgs;

    bool operator==(const ServerAdReward&) const = default;
};

ENGINE_JSON_RECORD(ServerAdReward);
