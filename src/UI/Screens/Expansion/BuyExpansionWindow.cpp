/*
 * Runs one purchase dialog for two kinds of goods. Of and OfFishSlot open it through ScreenChange,
 * whose callback runs Init or InitFishSlot; both set the texts, fill the price rows and then bind
 * the buy button. Rows report readiness through IsActiveChanged, which UpdateButton turns into the
 * button's enabled state. _usedRows is the shared bound: the readiness check and SetRowsUpdating
 * stop at it. BindLayout has to run first, since it supplies the rows and handles.
 */
#include "UI/Screens/Expansion/BuyExpansionWindow.h"

#include "Map/Expansions/MapHomeExpansion.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Expansion/BuyExpansionItem.h"
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

BuyExpansionWindow* BuyExpansionWindow::Of(WindowsController& windows, MapHomeExpansion& expansion)
{
    // The callback holds a handle instead of the reference, so it can test whether the expansion
    // still exists when it runs; if not, Init is skipped.
    engine::Handle<MapHomeExpansion> target(&expansion);
    return windows.ScreenChange<BuyExpansionWindow>(
        false,
        [target](BuyExpansionWindow& window) {
            if (MapHomeExpansion* shown = target.Get()) {
                window.Init(*shown);
            }
        },
        true);
}

BuyExpansionWindow* BuyExpansionWindow::OfFishSlot(
    WindowsController& windows, const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy)
{
    // Price and action are captured by copy, so the caller's vector need not outlive this call.
    return windows.ScreenChange<BuyExpansionWindow>(
        false, [priceItems, onBuy](BuyExpansionWindow& window) { window.InitFishSlot(priceItems, onBuy); }, true);
}

BuyExpansionWindow::~BuyExpansionWindow()
{
    // The row and click callbacks capture this, so their subscriptions must end with the window.
    _rowsReady.Dispose();
    _buyClick.Dispose();
    _clicks.Dispose();
}

void BuyExpansionWindow::OnAwake() { BindLayout(); }

void BuyExpansionWindow::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    desc = TrainLayout::Text(root, "desc");
    btnBuy = TrainLayout::TextButton(root, "btnBuy");
    // Emptied first so that binding again lists no row twice. Child order matters: price entry i
    // goes to items[i].
    items.clear();
    for (engine::GameObject* row : TrainLayout::Children(root, "items")) {
        BuyExpansionItem* item = row->GetComponent<BuyExpansionItem>();
        items.push_back(item != nullptr ? item : &row->AddComponent<BuyExpansionItem>());
    }
    TrainLayout::WireClose(*this, _clicks);
}

void BuyExpansionWindow::Init(MapHomeExpansion& expansion)
{
    Expansion = &expansion;
    OfferViews::SetText(title.Get(), Utils::Localize("buy_expansion_title"));
    OfferViews::SetText(desc.Get(), Utils::Localize("buy_expansion_desc"));
    const BuyExpansionNewWindow::NextPrice next = BuyExpansionNewWindow::PriceOfNextExpansion();
    // The smaller size keeps the index valid in both lists: 2 price items and 4 rows give used =
    // 2, so rows 0 and 1 are filled and rows 2 and 3 hidden.
    const std::size_t used = std::min(next.Price.size(), items.size());
    FillRows(next.Price, used, false);
    for (std::size_t i = used; i < items.size(); ++i) {
        items[i]->GetGameObject().SetActive(false);
    }
    const bool forTicket = next.TicketCount > 0;
    SetButtonAction([this, forTicket] { OnExpansionBuy(forTicket); });
}

void BuyExpansionWindow::InitFishSlot(const std::vector<ItemCount>& priceItems, std::function<bool()> onBuy)
{
    OfferViews::SetText(title.Get(), Utils::Localize("buy_fish_slot_title"));
    OfferViews::SetText(desc.Get(), Utils::Localize("buy_fish_slot_desc"));
    // The rows past the price keep whatever they show.
    FillRows(priceItems, std::min(priceItems.size(), items.size()), true);
    SetButtonAction([this, onBuy = std::move(onBuy)] {
        SetRowsUpdating(false);
        if (onBuy) {
            onBuy();
        }
        Close();
    });
}

void BuyExpansionWindow::FillRows(const std::vector<ItemCount>& price, std::size_t used, bool isFishSlot)
{
    _rowsReady.Clear();
    _usedRows = used;
    for (std::size_t i = 0; i < used; ++i) {
        BuyExpansionItem* row = items[i];
        row->GetGameObject().SetActive(true);
        // Subscribed before the row's Init, so a change raised there already reaches UpdateButton;
        // the call after the loop settles the state when none is raised.
        _rowsReady.Add(row->IsActiveChanged.Subscribe([this](const bool&) { UpdateButton(); }));
        row->Init(price[i], this, isFishSlot);
    }
    UpdateButton();
}

void BuyExpansionWindow::UpdateButton()
{
    if (ButtonText* button = btnBuy.Get()) {
        const auto used = items.begin() + static_cast<std::ptrdiff_t>(_usedRows);
        // all_of is true for an empty range, so a price with no items leaves the button enabled.
        button->SetButtonEnabled(std::all_of(items.begin(), used, [](const BuyExpansionItem* row) { return row->IsActive(); }));
    }
}

void BuyExpansionWindow::SetRowsUpdating(bool updating)
{
    for (std::size_t i = 0; i < _usedRows; ++i) {
        items[i]->SetUpdating(updating);
    }
}

void BuyExpansionWindow::SetButtonAction(std::function<void()> onClick)
{
    ButtonText* button = btnBuy.Get();
    if (button == nullptr) {
        return;
    }
    button->SetText(Utils::Localize("buy"));
    // The earlier action is dropped before the new one is added, so one click runs one action.
    _buyClick.Dispose();
    _buyClick = button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
}

void BuyExpansionWindow::OnExpansionBuy(bool forTicket)
{
    // Rows stop updating before Buy runs and resume only if the window stays open: when the
    // expansion is gone or Buy returns false.
    SetRowsUpdating(false);
    MapHomeExpansion* expansion = Expansion.Get();
    if (expansion != nullptr && expansion->Buy(forTicket)) {
        Close();
        return;
    }
    SetRowsUpdating(true);
}
