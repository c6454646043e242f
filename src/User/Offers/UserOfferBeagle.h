#pragma once
// The beagle offer of the home farm: a dog the player may buy, which then
// digs up chests with rewards. The record carries the dog's and the chest's
// entities and cells, the price, the bubbles and the chest's opening terms;
// the map side is the beagle map offer of the home map of the offer's area.
// It sells the dog for real money (its "pos"), for its price, or for free.

#include "User/Offers/IUserMapOffer.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include "Network/Sockets/AliveGuard.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AdOptions;
class Entity;

class UserOfferBeagle : public UserOfferDynamicContent, public IUserMapOffer, public IAreasOffer {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };

    static constexpr std::string_view LOCKER_STRING = "offer_beagle_lock";
    static constexpr std::string_view DEFAULT_BUBBLE = "beagle_dialog_1";
    static constexpr int DEFAULT_MESSAGE_DELAY = 60;

    explicit UserOfferBeagle(int id);

    std::shared_ptr<Entity> BeagleEntity;
    std::shared_ptr<Entity> ChestEntity;
    std::optional<Cell> BeaglePos;
    std::optional<Cell> ChestPos;
    std::optional<int> AreaId;
    // The bank position that sells the dog for real money; cleared once bought.
    std::optional<int> BankPos;
    // The crossed-out old price.
    BankItemPtr OldBankItem;
    bool IsBough = false;
    std::optional<int> Sale;
    ItemCount Price;
    bool FreeBuy = false;
    std::vector<std::string> BubbleMessages{std::string(DEFAULT_BUBBLE)};
    int MessageDelay = DEFAULT_MESSAGE_DELAY;
    // Server second at which the chest opens by itself.
    std::int64_t OpenTime = 0;
    ItemCount OpenPrice;
    std::optional<int> OpenAdvertId;
    std::vector<ItemCount> Reward;
    std::vector<EntityCount> RewardEntity;
    // Set by the chest window; sent with the reward claim, then cleared.
    bool IsOpenedByReward = false;
    bool IsOpenedByItems = false;
    std::shared_ptr<const ::AdOptions> AdOptions;

    bool HasBeagle() const { return BeagleEntity != nullptr && BeaglePos.has_value(); }
    bool HasChest() const { return ChestEntity != nullptr && ChestPos.has_value(); }
    bool IsAvailable() const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    std::string bankRef() const override { return "beagle_"; }
    std::vector<int> Areas() const override;
    // Seconds until the chest opens by itself; never negative.
    std::int64_t OpenTimeLeft() const;

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBeagle"; }
    // Passes the tap to this offer's map offer on the current map.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    bool IsAvailableOnMap(const MapOfferController& controller) const override;
    std::shared_ptr<MapOfferBase> MapOfferFactory(MapOfferController& controller) override;

    // The real-money position: the one kept, else that of BankPos, kept from then on.
    BankItemPtr GetBankItem();
    using UserOffer::BuyBankItem;
    // Buys the dog for real money; without a position neither callback runs.
    // Bought, the position is forgotten: the bought state comes with a later record.
    void BuyBankItem(Callback onComplete, Callback onError);
    // Buys the offer ("actionrwrs" with "buy"); the answer is applied, then onComplete runs.
    void BuyOffer(std::function<void()> onComplete);
    // Takes the free dog ("beagle_free"), then shows what the answer gave.
    void BuyFreeBeagle(std::function<void()> onComplete);
    // Claims the chest under the input lock; resolved with the items to show.
    engine::Promise<std::vector<ItemCount>> GetReward();

private:
    // The chest is opened: the next opening starts anew.
    void ResetOpenState();
    AliveGuard _alive;
};
