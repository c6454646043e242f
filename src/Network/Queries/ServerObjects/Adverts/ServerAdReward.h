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

template <>
struct engine::json::Mapping<ServerAdReward> {
    using T = ServerAdReward;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("transl_key", &T::TranslKey),
        Field("transl_args", &T::TranslArgs));
};
