#pragma once
// A timed buy offer of slots of positions: each slot shows one of its
// candidate positions, paid through the bank, with items or by a watched
// advert. This form holds no positions yet: it rewards nothing, shows none,
// sells none and never asks for a refresh; the offer's own issue fills it
// from the server's "data".

#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <functional>
#include <optional>

class AdOptions;
class Item;

class UserOfferBuyTimePositions : public UserOffer {
public:
    using Callback = std::function<void()>;

    using UserOffer::UserOffer;

    // A position rewards the item.
    virtual bool HasItem(const Item& item) const;
    // The position the offer shows for the slot (from 1); none for a slot it lacks.
    virtual std::optional<OfferBuyTimePositionData> GetItemAt(int slot) const;
    // Pays the position (or takes the watched advert) and adds its items; false when refused.
    virtual bool BuyPosition(const OfferBuyTimePositionData& position, const AdOptions* adOptions);
    // The real-money purchase of the position's bank item.
    using UserOffer::BuyBankItem;
    virtual void BuyBankItem(const OfferBuyTimePositionData& position, Callback onComplete, Callback onError);
    // No data, an empty slot, or a position whose time has run out.
    virtual bool NeedRefresh() const;
    // Asks the server for the offer's positions.
    virtual engine::Promise<void> Refresh();
};
