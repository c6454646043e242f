#pragma once
// The super shop of story energy ("se"): timed positions, some free or paid by an
// advert, shown in their own window.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSuperEnergy : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "se";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferSuperEnergy"; }
    std::string bankRef() const override { return "se_"; }
    void TriggerUpdatedEvent() override;
    void TriggerOnBuy() override;
    // Opens the window as the player's own request.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);
};
