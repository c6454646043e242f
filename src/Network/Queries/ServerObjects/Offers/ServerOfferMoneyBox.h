#pragma once
// A money box that fills as the player plays (an entry of "action").

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "Network/Queries/ServerObjects/Offers/ServerOffer.h"
#include "Network/Queries/ServerObjects/Offers/TriggerType.h"
#include "Utils/TolerantStringEnumConverter.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>

struct ServerOfferMoneyBox : ServerOffer {
    // Limits of the box's content.
    struct CountData {
        std::optional<float> MinCount;
        std::optional<float> MaxCount;
        // Cost factor.
        std::optional<float> Dcost;
    };

    // What one kind of action adds to the box.
    struct Task : CountData {
        // The action that fills the box.
        TriggerType Type = TriggerType::None;
    };

    std::optional<bool> NeedShow;
    // Bank position that buys the box's content.
    std::optional<int> BankPosition;
    // Catalogue item that the box collects.
    std::optional<int> Item;
    // The box's limits.
    std::optional<CountData> Thresholds;
    // What fills the box, by index.
    std::optional<engine::json::OrderedMap<int, Task>> Tasks;
    // Remaining offer time below which the box shows its countdown.
    std::optional<std::int64_t> ResetTime;
    std::optional<MoneyBoxType> BoxType;
    std::optional<bool> ShowInMainPanel;
    std::optional<bool> ShowInStoryPanel;
    // Sale label; an empty value keeps the old one.
    std::string Sale;
    // Translation key of the sale label; an empty value keeps the old one.
    std::string SaleKey;
    // True empties the box.
    std::optional<bool> Reinit;
};

template <>
struct engine::json::Mapping<ServerOfferMoneyBox::CountData> {
    using T = ServerOfferMoneyBox::CountData;
    static constexpr auto Fields = std::make_tuple(
        Field("min_cnt", &T::MinCount),
        Field("cnt", &T::MaxCount),
        Field("dcost", &T::Dcost));
};
ENGINE_JSON_RECORD(ServerOfferMoneyBox::CountData);

ENGINE_JSON_RECORD(ServerOfferMoneyBox::Task);

ENGINE_JSON_RECORD(ServerOfferMoneyBox);
