#pragma once
// Expansion tickets sold for real money inside the window that buys a land
// expansion ("expansion"). It has no HUD icon. Once bought, it waits for the
// ticket to land in the inventory and then opens the expansion the player was
// looking at with that ticket.

#include "User/Offers/OfferPackBonus.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class Item;
class MapHomeExpansion;

class UserOfferFreeExpansion : public UserOffer, public OfferPackBonus {
public:
    static constexpr std::string_view BANK_REF = "expansion_";

    using UserOffer::UserOffer;
    ~UserOfferFreeExpansion() override;
    UserOfferFreeExpansion(const UserOfferFreeExpansion&) = delete;
    UserOfferFreeExpansion& operator=(const UserOfferFreeExpansion&) = delete;

    int BuyItemId = 0;
    // None while the catalogue lacks BuyItemId.
    std::shared_ptr<Item> BuyItem;
    int BuyItemCount = 0;

    bool IsAvailable() const override { return UserOffer::IsAvailable() && !_wasBought; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    std::string bankRef() const override { return std::string(BANK_REF); }
    std::string GetRightPanelDesc() const;

    using UserOffer::BuyBankItem;
    // Buys the pack for that expansion; on success the expansion opens with
    // the bought ticket once it has landed.
    void BuyBankItem(const UserBankItem* userBankItem, const MapHomeExpansion* expansion, Callback onComplete = nullptr,
        Callback onError = nullptr);
    // Waits for the expansion ticket's drop to end, then opens the remembered expansion.
    void OpenExpasionAutomatic();

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferFreeExpansion"; }

private:
    void OnDropFinished(const ItemCount& dropped);
    void OpenNeededExpansion();

    bool _wasBought = false;
    bool _waitingForExpansion = false;
    engine::Handle<const MapHomeExpansion> _needBuyExpansion;
    engine::Disposable _dropSubscription;
};
