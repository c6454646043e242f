#pragma once
// The demolition items offer ("di"): a few-positions pack whose positions can
// each be bought a limited number of times; a position with no purchases left
// shows as bought. Two flags of its record choose the panels it shows in.

#include "User/Offers/UserOfferOfFewBankItems.h"

#include <vector>

class UserOfferDemolitionItems : public UserOfferOfFewBankItems {
public:
    explicit UserOfferDemolitionItems(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferDemolitionItems"; }
    // Shown while its flag is set and time is left, even once removed.
    bool NeedShowIcon() const override { return NeedShow && TimeLeft() > 0; }
    OffersPanelType MainPanelType() const override;
    std::vector<OffersPanelType> PanelTypes() const override { return showPanels; }
    std::string bankRef() const override { return "di_"; }
    bool GetWasBuy(int index) const override { return GetBuyLimit(index) == 0; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    // Purchases left for that index; 0 for an index without a limit.
    int GetBuyLimit(int index) const;

    std::vector<OffersPanelType> showPanels;
    ByIndex<int> buyLimits;

private:
    void ShowIn(OffersPanelType panel, bool show);
};
