#pragma once
// The super shop of coins ("sm1"): timed positions, some free or paid by an
// advert, shown in their own window.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSuperMoney1 : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "sm1";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferSuperMoney1"; }
    std::string bankRef() const override { return "sm1_"; }
    void TriggerUpdatedEvent() override;
    void TriggerOnBuy() override;
    // Opens the window as the player's own request.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);
};
