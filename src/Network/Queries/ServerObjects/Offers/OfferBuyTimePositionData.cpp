/*
 * Works out the remaining time, items and bonus text of a timed position, and maps its fields to
 * JSON. The getters compute from the decoded members on each call and store nothing.
 */
#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"
#include "Utils/Utils.h"

std::int64_t OfferBuyTimePositionData::TimeLeft() const
{
    // Compared before subtracting: a far-past end time from the server must not overflow.
    auto now = GameTime::Now();
    // With an end of 150, a now of 100 gives 50, while 150 or later gives 0.
    return TimeEnd && *TimeEnd > now ? *TimeEnd - now : 0;
}

std::optional<ItemCount> OfferBuyTimePositionData::GetItem() const
{
    if (Item) {
        return Item;
    }
    if (Items && !Items->empty()) {
        return Items->front();
    }
    return std::nullopt;
}

// With item A and items B and C the result is A, B, C, whereas GetItem returns A alone. Duplicates
// are kept, and with neither member set the list is empty.
std::vector<ItemCount> OfferBuyTimePositionData::GetAllItems() const
{
    std::vector<ItemCount> all;
    if (Item) {
        all.push_back(*Item);
    }
    if (Items) {
        all.insert(all.end(), Items->begin(), Items->end());
    }
    return all;
}

// Without a key the raw text is returned, even when empty, so ask HasBonus first.
std::string OfferBuyTimePositionData::GetBonusString() const
{
    if (BonusTranslationKey.empty()) {
        return Bonus;
    }
    return Utils::Localize(BonusTranslationKey, {Bonus});
}

template <>
struct engine::json::Mapping<OfferBuyTimePositionData> {
    using T = OfferBuyTimePositionData;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::Id),
        Field("prio", &T::Priority),
        Field("pos", &T::Pos),
        Field("icon", &T::Icon),
        Field("ad_point", &T::AdPoint),
        Field("price", &T::Price),
        Field("price_array", &T::PriceArray),
        Field("time", &T::TimeEnd),
        Field("item", &T::Item),
        Field("items", &T::Items),
        Field("buy_limit", &T::BuyLimit),
        Field("max_limit", &T::MaxLimit),
        Field("bonus", &T::Bonus),
        Field("bonus_key", &T::BonusTranslationKey),
        Field("type", &T::Type),
        Field("pers", &T::Pers),
        Field("background", &T::Background),
        Field("color", &T::Color));
};

template struct engine::json::RecordCodec<OfferBuyTimePositionData>;
