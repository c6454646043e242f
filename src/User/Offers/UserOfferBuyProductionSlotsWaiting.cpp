/*
 * Reads and writes the waiting slots purchase as one JSON text under a single settings key, so
 * storing a record replaces the previous one and storing none clears it.
 */
#include "User/Offers/UserOfferBuyProductionSlotsWaiting.h"

#include "GameLogger.h"
#include "User/UserSettings.h"

#include "engine/json/RecordCodec.h"

#include <string>

template <>
struct engine::json::Mapping<UserOfferBuyProductionSlotsWaiting> {
    using T = UserOfferBuyProductionSlotsWaiting;
    // These short names are the keys inside the saved text; renaming one breaks the match with
    // records already stored.
    static constexpr auto Fields = std::make_tuple(
        Field("b", &T::BankPosition),
        Field("sid", &T::SlotsPositionId),
        Field("sc", &T::SlotsPositionSlotsCount));
};

template struct engine::json::RecordCodec<UserOfferBuyProductionSlotsWaiting>;

std::optional<UserOfferBuyProductionSlotsWaiting> UserOfferBuyProductionSlotsWaiting::Load(const UserSettings& settings)
{
    const std::string text = settings.Get<std::string>(SETTINGS_KEY);
    // No text means no purchase is waiting, so it returns before the parser and without the
    // warning.
    if (text.empty()) {
        return std::nullopt;
    }
    auto waiting = engine::json::FromText<UserOfferBuyProductionSlotsWaiting>(text);
    if (!waiting) {
        GameLogger::warning("[Offers] Unreadable waiting slots purchase: " + text);
    }
    return waiting;
}

void UserOfferBuyProductionSlotsWaiting::Store(
    UserSettings& settings, const std::optional<UserOfferBuyProductionSlotsWaiting>& waiting)
{
    settings.Set(SETTINGS_KEY, waiting ? engine::json::Value(engine::json::ToText(*waiting)) : engine::json::Value(), true);
}
