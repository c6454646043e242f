#pragma once
// The super energy offer's window: its rows sell story energy, and the HUD's
// energy counter sits above it while it shows.

#include "UI/Screens/BuySuperEnergyWindow/BuySuperItemAbstractWindow.h"
#include "User/Offers/UserOfferSuperEnergy.h"

#include "Events/UserEvents.h"

#include "engine/core/Promise.h"

class BuySuperEnergyWindow : public BuySuperItemAbstractWindow {
public:
    // Refreshes the offer when it needs it, then opens in place of the other
    // windows; resolved with the window, or null when it cannot open.
    static engine::Promise<BuySuperEnergyWindow*> Of(
        std::shared_ptr<UserOfferSuperEnergy> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);
    void Minimize() override;
    void Maximize() override;
    void Close() override;

protected:
    MoneyBoxType BoxKind() const override { return MoneyBoxType::Energy; }
    const char* TitleKey() const override { return "super_energy_title"; }
    bool MultipleItemRows() const override { return false; }
    std::shared_ptr<::Item> OfferwallItem() const override;
    void OnInit() override;
    void ListenOfferUpdates() override;
    void StopOfferUpdates() override;

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperEnergy>& event);
};
