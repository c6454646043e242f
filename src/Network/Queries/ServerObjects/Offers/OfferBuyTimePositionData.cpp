#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"

#include "Core/GameTime.h"
#include "Utils/Utils.h"

std::int64_t OfferBuyTimePositionData::TimeLeft() const
{
    // Compared before subtracting: a far-past end time from the server must not overflow.
    auto now = GameTime::Now();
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

std::string OfferBuyTimePositionData::GetBonusString() const
{
    if (BonusTranslationKey.empty()) {
        return Bonus;
    }
    return Utils::Localize(BonusTranslationKey, {Bonus});
}
