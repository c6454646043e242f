#pragma once
// The offer of item packs ("items"): a few-positions pack in the newer window,
// shown in the HUD panels its record names.

#include "User/Offers/UserOfferOfFewBankItems.h"

#include <vector>

class UserOfferBuyItems3 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferBuyItems3(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferBuyItems3"; }
    // The first panel the record names, else the right one.
    OffersPanelType MainPanelType() const override;
    std::vector<OffersPanelType> PanelTypes() const override;
    // A "panels" list naming an unknown panel leaves the panels as they were.
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    std::vector<OffersPanelType> Panels;
};
