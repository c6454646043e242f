#pragma once
// A paid slots purchase the server has not confirmed yet: the bank position
// paid, the building it is for and the slots it adds. It is kept in the
// player's settings, so that it outlives a reload.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string_view>

class UserSettings;

struct UserOfferBuyProductionSlotsWaiting {
    static constexpr std::string_view SETTINGS_KEY = "offer_slots_waiting";

    UserOfferBuyProductionSlotsWaiting() = default;
    UserOfferBuyProductionSlotsWaiting(std::int32_t bankPosition, std::int32_t slotsPositionId, std::int32_t slotsCount)
        : BankPosition(bankPosition), SlotsPositionId(slotsPositionId), SlotsPositionSlotsCount(slotsCount)
    {
    }

    std::int32_t BankPosition = 0;
    std::int32_t SlotsPositionId = 0;
    std::int32_t SlotsPositionSlotsCount = 0;

    // The record held in the settings; none for an absent, empty or unreadable text.
    static std::optional<UserOfferBuyProductionSlotsWaiting> Load(const UserSettings& settings);
    // Stores the record as JSON text and tells the server; none stores a null text.
    static void Store(UserSettings& settings, const std::optional<UserOfferBuyProductionSlotsWaiting>& waiting);
};

ENGINE_JSON_RECORD(UserOfferBuyProductionSlotsWaiting);
