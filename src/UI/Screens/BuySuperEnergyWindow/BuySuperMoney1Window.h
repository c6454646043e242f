#pragma once
// The super coin offer's window, with the player's coins and the point the
// coins fly to.

#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"
#include "User/Offers/UserOfferSuperMoney1.h"

#include "Events/UserEvents.h"

#include "engine/core/Promise.h"

class BuySuperMoney1Window : public BuySuperItemAbstractWindow {
public:
    // Refreshes the offer when it needs it, then opens in place of the other
    // windows; resolved with the window, or null when it cannot open.
    static engine::Promise<BuySuperMoney1Window*> Of(
        std::shared_ptr<UserOfferSuperMoney1> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);

protected:
    MoneyBoxType BoxKind() const override { return MoneyBoxType::Coins; }
    const char* TitleKey() const override { return "super_money1_title"; }
    std::shared_ptr<::Item> MoneyItem() const override;
    void ListenOfferUpdates() override;
    void StopOfferUpdates() override;

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperMoney1>& event);
};
