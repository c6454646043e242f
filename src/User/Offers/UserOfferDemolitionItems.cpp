/*
 * Keeps the purchase limits and the set of panels that the record's flags switch on or off. Each
 * flag acts only when the record has it, so panels chosen earlier survive a partial record. ShowIn
 * maintains the panel list that MainPanelType and PanelTypes report.
 */
#include "User/Offers/UserOfferDemolitionItems.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferOfDemolitionItems.h"
#include "UI/Screens/Offers/BankPositions/OfferOfDemolitionItemsWindow.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

OffersPanelType UserOfferDemolitionItems::MainPanelType() const
{
    // The panel added first is the main one. With Right and then StoryRight shown, hiding Right
    // makes StoryRight the main panel.
    return showPanels.empty() ? OffersPanelType::NotShow : showPanels.front();
}

void UserOfferDemolitionItems::Update(const nlohmann::ordered_json& data)
{
    UserOfferOfFewBankItems::Update(data);
    const auto record = engine::json::FromJson<ServerOfferOfDemolitionItems>(data);
    if (record.NeedShow) {
        NeedShow = *record.NeedShow;
    }
    if (record.ShowInMainPanel) {
        ShowIn(OffersPanelType::Right, *record.ShowInMainPanel);
    }
    if (record.ShowInStoryPanel) {
        ShowIn(OffersPanelType::StoryRight, *record.ShowInStoryPanel);
    }
    // The limits are replaced as a whole, so an index missing from the new map reads as 0 and
    // shows as bought.
    if (record.BuyLimit) {
        buyLimits = *record.BuyLimit;
    }
}

void UserOfferDemolitionItems::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferOfDemolitionItemsWindow::Of(
        std::static_pointer_cast<UserOfferDemolitionItems>(shared_from_this()), WithOfferId(addLogParams));
}

int UserOfferDemolitionItems::GetBuyLimit(int index) const
{
    const auto limit = buyLimits.find(index);
    return limit != buyLimits.end() ? limit->second : 0;
}

void UserOfferDemolitionItems::ShowIn(OffersPanelType panel, bool show)
{
    // Looking first keeps each panel in the list at most once, however often the same flag
    // arrives.
    const auto found = std::find(showPanels.begin(), showPanels.end(), panel);
    if (show && found == showPanels.end()) {
        showPanels.push_back(panel);
    } else if (!show && found != showPanels.end()) {
        showPanels.erase(found);
    }
}
