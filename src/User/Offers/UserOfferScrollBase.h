#pragma once
// The scroll packs: timed positions shown as one horizontally scrolled window
// of packs behind an icon on the right-hand panel. Each pack's title and
// description keys name the offer and the variant's type.

#include "User/Offers/UserOfferBuyTimePositions.h"

#include <string>

class UserOfferScrollBase : public UserOfferBuyTimePositions {
public:
    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferScrollBase"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    // Opens the packs only while one can still be bought.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void TriggerUpdatedEvent() override;
    bool NeedRefresh() const override { return false; }
    void TriggerOnBuy() override;

    std::string GetTitle(const OfferBuyTimePositionData& position) const;
    std::string GetDesc(const OfferBuyTimePositionData& position) const;

private:
    std::string PositionText(const char* prefix, const OfferBuyTimePositionData& position) const;
};
