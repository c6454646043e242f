/*
 * Maps the month offer and reads it in two passes: the codec fills the mapped keys, then Read
 * scans the entry for other spellings of "bought".
 */
#include "Network/Queries/ServerObjects/Offers/ServerOfferMO.h"

#include "engine/json/RecordCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

template <>
struct engine::json::Mapping<ServerOfferMO> {
    using T = ServerOfferMO;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("pos", &T::Pos),
            Field("icons", &T::Icons),
            Field("rits", &T::RewardItems),
            Field("sale", &T::Sale),
            Field("sale_key", &T::SaleKey),
            Field("Bought", &T::Bought),
            Field("rtm", &T::RewardTm)));
};

template struct engine::json::RecordCodec<ServerOfferMO>;

ServerOfferMO ServerOfferMO::Read(const nlohmann::ordered_json& data)
{
    auto record = engine::json::FromJson<ServerOfferMO>(data);
    // Other JSON kinds have no named keys to scan.
    if (!data.is_object()) {
        return record;
    }
    constexpr std::string_view BOUGHT = "bought";
    for (const auto& [key, value] : data.items()) {
        // Lengths must match too: "BOUGHT" passes, "bought2" does not. The cast keeps tolower
        // defined for negative chars.
        const bool named = std::equal(key.begin(), key.end(), BOUGHT.begin(), BOUGHT.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
        // Non-boolean values leave the flag alone; of several spellings, the last boolean wins.
        if (named && value.is_boolean()) {
            record.Bought = value.get<bool>();
        }
    }
    return record;
}
