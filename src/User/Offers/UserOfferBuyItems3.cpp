/*
 * Lets the server choose by name the HUD panels in which a pack offer appears, and opens the pack
 * in its own window. Update turns the names into Panels, and both panel getters fall back to
 * defaults while that list is empty.
 */
#include "User/Offers/UserOfferBuyItems3.h"

#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBuyItems3.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsNewWindow.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>
#include <utility>

namespace {

// Names are matched exactly, case included. The array's length is part of its type, so a new name
// also needs the count raised.
constexpr std::array<std::pair<std::string_view, OffersPanelType>, 9> PANEL_NAMES = {{
    {"NotShow", OffersPanelType::NotShow},
    {"Left", OffersPanelType::Left},
    {"Right", OffersPanelType::Right},
    {"StoryLeft", OffersPanelType::StoryLeft},
    {"StoryRight", OffersPanelType::StoryRight},
    {"TopRight", OffersPanelType::TopRight},
    {"StoryTopRight", OffersPanelType::StoryTopRight},
    {"Energy", OffersPanelType::Energy},
    {"EnergyDiscount", OffersPanelType::EnergyDiscount},
}};

std::optional<OffersPanelType> PanelByName(std::string_view name)
{
    for (const auto& [panelName, panel] : PANEL_NAMES) {
        if (panelName == name) {
            return panel;
        }
    }
    return std::nullopt;
}

} // namespace

OffersPanelType UserOfferBuyItems3::MainPanelType() const
{
    // The order of the record matters, since its first name becomes the main panel.
    return Panels.empty() ? OffersPanelType::Right : Panels.front();
}

std::vector<OffersPanelType> UserOfferBuyItems3::PanelTypes() const
{
    return Panels.empty() ? UserOfferOfFewBankItems::PanelTypes() : Panels;
}

void UserOfferBuyItems3::Update(const nlohmann::ordered_json& data)
{
    UserOfferOfFewBankItems::Update(data);
    const auto record = engine::json::FromJson<ServerOfferBuyItems3>(data);
    if (!record.Panels) {
        return;
    }
    // Collected aside and moved in only when each name is known. The list "Left", "Foo" therefore
    // changes nothing, while an empty list clears Panels and brings the defaults back.
    std::vector<OffersPanelType> panels;
    for (const std::string& name : *record.Panels) {
        const auto panel = PanelByName(name);
        if (!panel) {
            GameLogger::warning("Offer " + std::to_string(Id) + " names no panel \"" + name + "\"");
            return;
        }
        panels.push_back(*panel);
    }
    Panels = std::move(panels);
}

void UserOfferBuyItems3::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The log parameters pass through WithOfferId before they reach the window.
    OfferOfFewBankItemsNewWindow::Of(
        std::static_pointer_cast<UserOfferOfFewBankItems>(shared_from_this()), WithOfferId(addLogParams));
}
