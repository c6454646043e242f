#pragma once
// The super shop of crystals ("sm2"): timed positions, some free or paid by an
// advert, shown in their own window.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSuperMoney2 : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "sm2";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferSuperMoney2"; }
    std::string bankRef() const override { return "sm2_"; }
    void TriggerUpdatedEvent() override;
    void TriggerOnBuy() override;
    // Opens the window as the player's own request.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams);
};
