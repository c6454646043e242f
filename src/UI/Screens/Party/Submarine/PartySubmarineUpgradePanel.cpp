/*
 * Presents the next level of the selected item and buys it on a click. Init wires the button and
 * hides the panel; Active then takes an item, or null for none, and redraws description, effect
 * and price from it. The next level is not stored: drawing and clicking each ask the current
 * item's level for it. Init has to come first, because the price order and the purchase both reach
 * the submarine through the window it stores.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradePanel.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/Party/PartySubmarineElement.h"
#include "Static/Party/PartySubmarineElementLevel.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountRemainsCollectView.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/PartySubmarineWindowLayout.h"
#include "UI/Screens/Party/Submarine/PartySubmarineMainView.h"
#include "UI/Screens/Party/Submarine/PartySubmarineUpgradeItem.h"
#include "User/Offers/Party/UserPartySubmarine.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

// Translates three model ids into the words used in the localization keys, so MANIPULATOR leads to
// "submarine_Periscope_energy". Any other id is used unchanged.
std::string PartySubmarineUpgradePanel::EnergyName(const std::string& modelId)
{
    if (modelId == PartySubmarineElement::MANIPULATOR) {
        return "Periscope";
    }
    if (modelId == PartySubmarineElement::ENGINE_ROOM) {
        return "Screw";
    }
    if (modelId == PartySubmarineElement::STARTER) {
        return "Start";
    }
    return modelId;
}

void PartySubmarineUpgradePanel::Init(PartySubmarineWindow& win)
{
    _win = &win;
    // Has to be null before DrawPrice, which then takes its clearing branch and empties the price
    // row.
    _currentItem = nullptr;
    DrawPrice();
    if (okButton != nullptr) {
        okButton->SetText(Game::Localize("upgrade"));
        // Dropping the old subscription lets Init run again without one click buying twice.
        _clicks.Clear();
        _clicks.Add(okButton->onClick().Subscribe([this](const engine::Unit&) { OnUpgradeClick(); }));
    }
    GetGameObject().SetActive(false);
}

void PartySubmarineUpgradePanel::Active(PartySubmarineUpgradeItem* item)
{
    // The field is emptied before the call, so the callback runs once and may set a new
    // OpenCallback without losing it. It runs while _currentItem is still the previous selection.
    if (std::function<void()> callback = std::exchange(OpenCallback, nullptr)) {
        callback();
    }
    _currentItem = item;
    ActiveIndex = item != nullptr ? item->Index : -1;
    DrawDescription();
    DrawEffect();
    DrawPrice();
}

void PartySubmarineUpgradePanel::DrawDescription()
{
    const auto level = _currentItem != nullptr ? _currentItem->ElementLevel : nullptr;
    // The upgrade description is read through PartySubmarineElement, so an element of another type
    // gives null here and its text is hidden.
    const auto element = level != nullptr ? std::dynamic_pointer_cast<PartySubmarineElement>(level->Element()) : nullptr;
    if (descText == nullptr) {
        return;
    }
    descText->GetGameObject().SetActive(element != nullptr);
    if (element != nullptr) {
        descText->SetText(Game::Localize(element->GetUpgradeDescription()));
    }
}

void PartySubmarineUpgradePanel::DrawEffect()
{
    const auto level = _currentItem != nullptr ? _currentItem->ElementLevel : nullptr;
    const auto element = level != nullptr ? level->Element() : nullptr;
    // Without a level or element the effect texts and picture stay as last drawn.
    if (level == nullptr || element == nullptr) {
        return;
    }
    const auto next = level->NextLevel();
    const int from = level->Percent();
    if (improveFrom != nullptr) {
        const std::string name = Game::Localize("submarine_" + EnergyName(element->ModelId) + "_energy");
        improveFrom->SetText(name + ": " + std::to_string(from) + "%");
    }
    if (improveTo != nullptr) {
        // A maxed element has no next level to gain.
        improveTo->GetGameObject().SetActive(next != nullptr);
        if (next != nullptr) {
            // The bracket holds the gain over the current level: going from 20 to 35 reads "35%
            // (15%)".
            improveTo->SetText(std::to_string(next->Percent()) + "% (" + std::to_string(next->Percent() - from) + "%)");
        }
    }
    if (improvePic != nullptr) {
        PartySubmarineUpgradeItem::LoadElementPicture(*improvePic, *element);
    }
}

void PartySubmarineUpgradePanel::DrawPrice()
{
    if (_currentItem == nullptr) {
        if (toolPanel != nullptr) {
            // This destroys all children of the panel, including the views kept in _tools. The
            // list is therefore cleared along with them, or its pointers would outlive their
            // objects.
            for (engine::GameObject* child : toolPanel->Children()) {
                engine::Object::Destroy(child);
            }
        }
        _tools.clear();
        _upgradePrice.clear();
        return;
    }
    const auto next = _currentItem->ElementLevel != nullptr ? _currentItem->ElementLevel->NextLevel() : nullptr;
    // A copy, so the sort below leaves the level's own price list untouched. It is empty when
    // there is no next level.
    _upgradePrice = next != nullptr ? next->InItems : std::vector<ItemCount>{};
    UserPartySubmarine* submarine = _win != nullptr ? _win->Submarine() : nullptr;
    const auto catalogue = submarine != nullptr ? submarine->Static() : nullptr;
    const int coin = catalogue != nullptr && catalogue->CoinItem != nullptr ? catalogue->CoinItem->Id : -1;
    // The coin sorts as if its id were 1 and other items by their own id. With coin id 7, a price
    // of items 3, 7, 5 becomes 7, 3, 5. Without a known coin the order is simply by id.
    const auto key = [coin](const ItemCount& entry) { return entry.ItemId == coin ? 1 : entry.ItemId; };
    std::stable_sort(_upgradePrice.begin(), _upgradePrice.end(),
        [&key](const ItemCount& a, const ItemCount& b) { return key(a) < key(b); });
    // Views are reused between items and only the shortfall is created: after a price of three
    // items, a price of one keeps three views and hides two. A copy lacking the component is still
    // added as null, which keeps view k matched to price k and lets the loop end.
    while (_tools.size() < _upgradePrice.size() && priceTemplate && toolPanel != nullptr) {
        _tools.push_back(priceTemplate->Instantiate(toolPanel).GetComponent<ItemCountRemainsCollectView>());
    }
    for (std::size_t k = 0; k < _tools.size(); ++k) {
        ItemCountRemainsCollectView* view = _tools[k];
        if (view == nullptr) {
            continue;
        }
        view->GetGameObject().SetActive(k < _upgradePrice.size());
        if (k < _upgradePrice.size()) {
            view->Set(std::optional<ItemCount>(_upgradePrice[k]));
        }
    }
    if (toolPanel != nullptr) {
        toolPanel->SetActive(next != nullptr);
        PartySubmarineWindowLayout::Line(*toolPanel, PRICE_VIEWS_STEP, true);
    }
    if (okButton != nullptr) {
        okButton->GetGameObject().SetActive(next != nullptr);
    }
}

void PartySubmarineUpgradePanel::OnUpgradeClick()
{
    const auto level = _currentItem != nullptr ? _currentItem->ElementLevel : nullptr;
    UserPartySubmarine* submarine = _win != nullptr ? _win->Submarine() : nullptr;
    // Looked up at the click, so the purchase follows the level the item holds now. A maxed
    // element or a missing submarine makes the click do nothing.
    const auto next = level != nullptr ? level->NextLevel() : nullptr;
    if (submarine == nullptr || next == nullptr) {
        return;
    }
    submarine->UpgradeElement(next);
    if (_win->mainView != nullptr) {
        _win->mainView->CloseUpgradePanel();
    }
}

// The click handler captures `this`, so it must not outlive the panel.
void PartySubmarineUpgradePanel::OnDestroy() { _clicks.Clear(); }
