#pragma once
// A timed offer of numbered positions: each position lists its variants in
// priority order and the offer shows and sells the first that can still be
// bought. A variant is paid through the bank, with items, by a watched advert,
// or is free; it may carry a buy limit and an end time, after which the offer
// asks the server for fresh positions. The kinds differ in type string,
// referrer, events and, for animal food, the choice of variant.

#include "Network/Queries/ServerObjects/Offers/OfferBuyTimePositionData.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class AdOptions;
class Item;

class UserOfferBuyTimePositions : public UserOffer {
public:
    using Callback = std::function<void()>;
    using PositionPtr = std::shared_ptr<OfferBuyTimePositionData>;
    // A position's variants; an entry may be null and is then never shown.
    using Variants = std::vector<PositionPtr>;
    using Positions = engine::json::OrderedMap<int, Variants>;

    using UserOffer::UserOffer;

    // Position id -> variants, as last received; none before the first data.
    // The variants are shared with the windows that show them.
    std::optional<Positions> Data;

    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    void Update(const nlohmann::ordered_json& data) override;

    virtual void TriggerUpdatedEvent() {}
    // Asks the server for fresh positions; resolved once its answer is applied.
    virtual engine::Promise<void> Refresh();
    // No data, a null variant or a variant whose time has run out.
    virtual bool NeedRefresh() const;
    virtual void TriggerOnBuy() {}
    // The variant to show and sell of one position's list; none for an empty list.
    virtual PositionPtr GetFirstByPriority(const Variants& dataArray) const;

    // The shown variant of the position; none (logged) when there is no such position.
    virtual PositionPtr GetItemAt(int index) const;
    // Whether the offer has a position in that slot, asked before GetItemAt where a slot may be missing.
    virtual bool HasSlot(int index) const { return Data && Data->contains(index); }
    // Takes the variant with items, for free or for the watched advert; false when refused.
    virtual bool BuyPosition(const OfferBuyTimePositionData& position, const AdOptions* adOptions);
    // The real-money purchase of the variant's bank position.
    using UserOffer::BuyBankItem;
    virtual void BuyBankItem(const OfferBuyTimePositionData& position, Callback onComplete, Callback onError);
    // The shown variants not sold out, in position order.
    Variants GetAllCanBuyPositions() const;
    bool HasAnyCanBuyPosition() const;
    // A shown variant is free and not sold out.
    virtual bool HasFree() const;
    Variants GetAllFree() const;
    // A shown variant not sold out waits for an advert that is ready.
    bool HasAdvert() const;
    bool NeedAd() const;
    // As NeedAd, with the first such variant's advert point; -1 without one.
    virtual bool NeedAd(int& adPoint) const;
    // Some variant, shown or not, rewards the item as its single "item".
    virtual bool HasItem(const Item& item) const;
    // This very variant object is in the current data.
    bool HasPosition(const OfferBuyTimePositionData& position) const;
    // Bank position ids of the shown variants not sold out that the bank sells.
    std::vector<int> GetBankItemsIdsToLog() const;
    // Refresh when it is needed, else a resolved wait.
    engine::Promise<void> TryRefresh();

    static bool IsSoldOut(const OfferBuyTimePositionData& position);
    // No advert, no price and no bank position.
    static bool IsFree(const OfferBuyTimePositionData& position);
    // The player's bank position of the variant, none when it is not sold for money.
    static BankItemPtr BankItemOf(const OfferBuyTimePositionData& position);

protected:
    // The advert of the point can be watched now.
    static bool AdReady(int point, bool needLog);

private:
    // The current variant for a position that may come from before an update.
    PositionPtr Resolve(const OfferBuyTimePositionData& position) const;
    // Shown variants that are not sold out, positions without variants skipped.
    Variants ShownOnSale() const;
    // Whether a variant on sale passes the test, asked in ShownOnSale's order
    // without building its list; the test may stop the walk by answering true.
    bool AnyShownOnSale(const std::function<bool(const PositionPtr&)>& test) const;
    void RebuildBankItems();
    void RebuildRewardItems();

    // The ids of every variant's single reward item: the farm's objects ask
    // each offer for their item on every update.
    std::unordered_set<int> _rewardItemIds;
};
