#pragma once
// Extra production slots sold for real money, building by building
// ("prod_slots"). It has no HUD icon: a production panel shows the pack of
// its building when that building has no free slot. A paid purchase waits in
// the player's settings until the server reports the payment; only then does
// the building get its slots.

#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferBuyProductionPositionInfo.h"
#include "User/Offers/UserOfferBuyProductionSlotsPosition.h"

#include "Events/UserEvents.h"
#include "Map/MapEvents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class UserMapObjectProduction;
struct UserOfferBuyProductionSlotsWaiting;
struct ServerOfferBuyProductionPositionInfo;

class UserOfferBuyProductionSlots : public UserOffer {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view BANK_REF = "prod_slots_";

    explicit UserOfferBuyProductionSlots(int id);
    ~UserOfferBuyProductionSlots() override;
    UserOfferBuyProductionSlots(const UserOfferBuyProductionSlots&) = delete;
    UserOfferBuyProductionSlots& operator=(const UserOfferBuyProductionSlots&) = delete;

    // By the building's map-object id.
    std::map<std::int32_t, UserOfferBuyProductionSlotsPosition> Positions;
    // By bank-position id.
    std::map<std::int32_t, UserOfferBuyProductionPositionInfo> PositionsInfo;
    std::string BonusTranslationKey;

    const UserOfferBuyProductionSlotsPosition* GetPosition(std::int32_t id) const;
    const UserOfferBuyProductionPositionInfo* GetPositionInfo(std::int32_t id) const;
    // A paid purchase of slots waits for the server, for any building.
    bool BuyInProgress() const;
    bool IsCurrentlyBuying(const UserMapObjectProduction& production) const;
    using UserOffer::BuyBankItem;

    // Selects the building at the server, then buys the position's bank item;
    // a refused selection calls neither callback.
    void BuyBankItem(const UserOfferBuyProductionSlotsPosition& position, const UserMapObjectProduction* production,
        Callback onComplete = nullptr, Callback onError = nullptr);
    // The building's panel went away: withdraws its position when the settings say so.
    void RemoveObjectToBuy(const UserMapObjectProduction* production);
    // Asks the server to start the offer again once its time is over.
    void TryReinit();
    void ClearInfo();

    void Update(const nlohmann::ordered_json& data) override;
    bool IsAvailable() const override { return TimeLeft() >= 1 && !Removed() && !_isReinit; }
    std::string ClassName() const override { return "UserOfferBuyProductionSlots"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }

private:
    void UpdatePositions(const nlohmann::ordered_json& data);
    void UpdatePosition(std::int32_t id, const nlohmann::ordered_json& entry);
    void UpdatePositionInfo(std::int32_t bankId, const ServerOfferBuyProductionPositionInfo& entry);
    void RemovePosition(std::int32_t id);
    void RebuildBankItems();
    // Resolved when the server accepted the building as the one to buy for.
    engine::Promise<void> SetObjectToBuy(const UserMapObjectProduction* production);
    static void StoreWaiting(const UserOfferBuyProductionSlotsWaiting& waiting);
    static void ClearWaiting(std::int32_t bankItemId, std::int32_t positionId);
    void OnPositionBuyEnd(const UserEvents::OnPositionBuyEnd& event);
    void OnProductionBuySlot(const MapEvents::UserMapProductionBuySlot& event);

    bool _isReinit = false;
};
