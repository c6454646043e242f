#pragma once
// One candidate position of a timed-positions slot: paid through the bank, by
// watching an advert or with items, possibly until a time of its own.

#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct OfferBuyTimePositionData {
    // The slot id, set after reading whatever the answer held.
    int Id = 0;
    // The index in the slot's list, set after reading whatever the answer held.
    int Priority = 0;
    // Bank position; absent for a position paid otherwise.
    std::optional<int> Pos;
    std::string Icon;
    // Advert point of a position paid by watching an advert.
    std::optional<int> AdPoint;
    std::optional<ItemCount> Price;
    std::optional<std::vector<ItemCount>> PriceArray;
    // End time of the position.
    std::optional<std::int64_t> TimeEnd;
    std::optional<ItemCount> Item;
    std::optional<std::vector<ItemCount>> Items;
    // Purchases allowed.
    std::optional<int> BuyLimit;
    std::optional<int> MaxLimit;
    std::string Bonus;
    std::string BonusTranslationKey;
    // Position kind.
    std::string Type;
    // Character shown with the position.
    std::string Pers;
    std::string Background;
    std::string Color;

    bool HasRealPos() const { return Pos.has_value(); }
    bool HasAd() const { return AdPoint.has_value(); }
    bool HasTimer() const { return TimeEnd.has_value(); }
    // Seconds until the end time, never below 0; 0 without one.
    std::int64_t TimeLeft() const;
    // "item", else the first of "items", else none.
    std::optional<ItemCount> GetItem() const;
    // "item" (when there is one) followed by "items".
    std::vector<ItemCount> GetAllItems() const;
    bool HasBonus() const { return !BonusTranslationKey.empty() || !Bonus.empty(); }
    // The bonus text, or the translation of its key with the text as parameter @1.
    std::string GetBonusString() const;
    bool HasPers() const { return !Pers.empty(); }
};

ENGINE_JSON_RECORD(OfferBuyTimePositionData);
