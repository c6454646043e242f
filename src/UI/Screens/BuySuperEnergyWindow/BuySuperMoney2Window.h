#pragma once
// The super diamond offer's window, with the player's diamonds, the point the
// diamonds fly to and the offer wall row.

#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"
#include "User/Offers/UserOfferSuperMoney2.h"

#include "Events/UserEvents.h"

#include "engine/core/Promise.h"

class BuySuperMoney2Window : public BuySuperItemAbstractWindow {
public:
    // Refreshes the offer when it needs it, then opens in place of the other
    // windows; resolved with the window, or null when it cannot open.
    static engine::Promise<BuySuperMoney2Window*> Of(
        std::shared_ptr<UserOfferSuperMoney2> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);

protected:
    MoneyBoxType BoxKind() const override { return MoneyBoxType::Crystals; }
    const char* TitleKey() const override { return "super_money2_title"; }
    std::shared_ptr<::Item> OfferwallItem() const override;
    std::shared_ptr<::Item> MoneyItem() const override;
    void ListenOfferUpdates() override;
    void StopOfferUpdates() override;

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperMoney2>& event);
};
