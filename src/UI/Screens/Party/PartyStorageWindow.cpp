/*
 * Runs the party storage window: a sideways grid of slots, a capacity line, an upgrade button and
 * a panel for clearing a good. OnAwake binds the layout and builds the panel, then Init takes the
 * current party, fills the grid and subscribes to clicks and item changes. A slot click goes
 * through ItemClick, which opens the panel with a callback to Sell; Sell removes the goods, pays
 * the price and clears the selection. Callbacks that can outlast the window hold a handle to it
 * and check it first.
 */
#include "UI/Screens/Party/PartyStorageWindow.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/HUD.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Storage/PartyStorageRemovePanel.h"
#include "UI/Screens/Party/Storage/PartyStorageSlotView.h"
#include "UI/Screens/Party/Storage/PartyStorageUpgradeWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Party/PartyStorage.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float PARTY_SLOT_WIDTH = 184;
constexpr float PARTY_SLOT_HEIGHT = 204;
// The slots stand in two lines that scroll sideways together.
constexpr int PARTY_SLOT_LINES = 2;
constexpr int PARTY_PRICE_VIEWS = 3;

} // namespace

PartyStorageWindow* PartyStorageWindow::Of(std::function<void()> onUpgrade)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The callback borrows the function by reference and moves it out, so it has to run before Of
    // returns, and only once.
    return windows->ScreenChange<PartyStorageWindow>(
        false, [&onUpgrade](PartyStorageWindow& window) { window.Init(std::move(onUpgrade)); }, true);
}

void PartyStorageWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    capacity = WindowLayout::TextAt(root, "capacity");
    upgradeBtn = WindowLayout::ButtonAt(root, "upgradeBtn");
    engine::GameObject* list = WindowLayout::Node(root, "scrollViewAdvanced");
    // The slots run on past the list's box, over the panel's edge: the list cuts them there.
    if (list != nullptr && list->GetComponent<engine::RectMask2D>() == nullptr) {
        list->AddComponent<engine::RectMask2D>();
    }
    scrollViewAdvanced = ScrollViewAdvanced::AddHorizontalGrid(list, PARTY_SLOT_LINES, {PARTY_SLOT_WIDTH, PARTY_SLOT_HEIGHT},
        ScrollViewAdvanced::FixedRow("PartyStorageSlotRow", PARTY_SLOT_WIDTH, PARTY_SLOT_HEIGHT),
        WindowTemplates::Load("Windows/StorageSlotView", &PartyStorageSlotView::Attach));
    rightPanel = WindowLayout::Node(root, "rightPanel");
    if (engine::GameObject* panelNode = WindowLayout::Node(root, "sellPanel")) {
        // Hidden until an item is chosen: the panel wires its buttons when first shown, after its fields are set here.
        panelNode->SetActive(false);
        auto& panel = panelNode->AddComponent<PartyStorageRemovePanel>();
        panel.itemView = TrainLayout::Cell(*panelNode, "itemView");
        panel.pricePanel = WindowLayout::Node(*panelNode, "pricePanel");
        for (int k = 0; k < PARTY_PRICE_VIEWS; ++k) {
            // Cells are looked up as priceView0 to priceView2. One that the layout lacks is
            // skipped, so the panel's list can be shorter than three.
            if (ItemCountView* view = TrainLayout::Cell(*panelNode, "priceView" + std::to_string(k))) {
                panel.priceView.emplace_back(view);
            }
        }
        panel.plusButton = WindowLayout::BasicButtonAt(*panelNode, "plusButton");
        panel.minusButton = WindowLayout::BasicButtonAt(*panelNode, "minusButton");
        panel.apply = WindowLayout::ButtonAt(*panelNode, "apply");
        sellPanel = &panel;
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void PartyStorageWindow::OnDestroy()
{
    // Subscriptions go first, so no click or item update reaches the window while its base part is
    // being torn down.
    _subscriptions.Clear();
    AbstractWindow::OnDestroy();
}

void PartyStorageWindow::Init(std::function<void()> onUpgrade)
{
    Party = OffersController::GetStoryOfferParty();
    engine::Handle<PartyStorageWindow> self(this);
    // The caller's function runs first, so the refresh after it reads whatever it changed in the
    // storage. It runs even if the window is already gone; only the refresh needs the window.
    upgrade = [self, onUpgrade = std::move(onUpgrade)] {
        if (onUpgrade) {
            onUpgrade();
        }
        if (self) {
            self->UpdateCapacity();
            self->UpdateUpgradeBtn();
        }
    };
    // Starting with an empty selection brings up the right panel and hides the clearing panel.
    ItemClick(nullptr, nullptr);
    InitContent();
    if (ButtonText* button = upgradeBtn.Get()) {
        button->SetText(Utils::Localize("upgrade"));
        _subscriptions.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            // The storage is checked at click time, and a non-null result also proves that Party
            // is set for the next line.
            if (self && self->Storage() != nullptr) {
                PartyStorageUpgradeWindow::Of(self->Party->Storage, self->upgrade);
            }
        }));
    }
    WindowLayout::SetText(title, Utils::Localize("party_storage_title"));
    UpdateCapacity();
    UpdateUpgradeBtn();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // Any change to the user's items rewrites the capacity line, so the count keeps up while
        // the window is open.
        _subscriptions.Add(Game::User->Items->Updated.Subscribe([self] {
            if (self) {
                self->UpdateCapacity();
            }
        }));
    }
    // This handler belongs to the slot class, not to one window, so the window initialised last
    // gets the clicks. It isn't reset on destroy; the handle check turns a late click into
    // nothing.
    PartyStorageSlotView::OnClick = [self](engine::GameObject* slot, std::shared_ptr<Item> item) {
        if (self) {
            self->ItemClick(slot, item);
        }
    };
}

// Null without a party or without its storage. The getters below rest on this and answer with an
// empty list or 0, so the window can open with nothing behind it.
PartyStorage* PartyStorageWindow::Storage() const { return Party != nullptr ? Party->Storage.get() : nullptr; }

std::vector<std::shared_ptr<Item>> PartyStorageWindow::StorageItems() const
{
    return Storage() != nullptr ? Storage()->StorageItems() : std::vector<std::shared_ptr<Item>>{};
}

int PartyStorageWindow::CurrentCap() const { return Storage() != nullptr ? Storage()->CurrentCapacity() : 0; }

int PartyStorageWindow::CurrentCount() const { return Storage() != nullptr ? Storage()->GetStorageCount() : 0; }

void PartyStorageWindow::InitContent()
{
    std::vector<std::shared_ptr<void>> data;
    for (const auto& item : StorageItems()) {
        data.push_back(item);
    }
    // Null entries pad the grid to the minimum number of cells: 5 goods get 13 empty slots, while
    // 20 goods get none and all are shown.
    while (static_cast<int>(data.size()) < cellsCount) {
        data.push_back(nullptr);
    }
    if (scrollViewAdvanced.Get() != nullptr) {
        scrollViewAdvanced->Init(&data);
    }
}

void PartyStorageWindow::UpdateCapacity()
{
    WindowLayout::SetText(capacity, Utils::Localize("capacity") + " " + std::to_string(CurrentCount()) + "/" + std::to_string(CurrentCap()));
}

void PartyStorageWindow::UpdateUpgradeBtn()
{
    // The button is hidden at the top level, and also when there is no storage to upgrade.
    if (upgradeBtn.Get() != nullptr) {
        upgradeBtn->GetGameObject().SetActive(Storage() != nullptr && !Storage()->IsMaxLevel());
    }
}

void PartyStorageWindow::ItemClick(engine::GameObject* slot, const std::shared_ptr<Item>& item)
{
    // A null item and a good the farm no longer holds are treated alike: both clear the selection.
    // This is why callers pass two nulls to reset the view.
    const bool selected = item != nullptr && item->UserAmount(Areas::FARM, false) >= 1;
    // The two panels take turns, so exactly one of them is meant to show at a time.
    WindowLayout::SetActive(rightPanel, !selected);
    if (sellPanel.Get() != nullptr) {
        sellPanel->GetGameObject().SetActive(selected);
    }
    if (!selected || sellPanel.Get() == nullptr) {
        return;
    }
    engine::Handle<PartyStorageWindow> self(this);
    // The slot is kept as a handle because it may be gone by the time the player confirms; Sell
    // then receives null. The item is captured as a shared pointer and stays alive with the
    // callback.
    engine::Handle<engine::GameObject> from(slot);
    sellPanel->Init(item, [self, from, item](int count, const std::vector<ItemCount>& price) {
        if (self) {
            self->Sell(from.Get(), item, count, price);
        }
    });
}

void PartyStorageWindow::Sell(
    engine::GameObject* slot, const std::shared_ptr<Item>& item, int count, const std::vector<ItemCount>& price)
{
    // With a count of 0 or less, or no storage, nothing is removed and nothing is paid, yet the
    // selection is still cleared below.
    if (count > 0 && Storage() != nullptr) {
        Storage()->RemoveItems(*item, count);
        if (!price.empty()) {
            if (Game::User != nullptr && Game::User->Items != nullptr) {
                // The price is credited here whether or not there is a HUD; the drop after it only
                // shows it. Without a slot the drop starts from a default position.
                Game::User->Items->AddItems(price, Areas::FARM);
            }
            if (Game::HUD.Get() != nullptr) {
                const engine::Vector3 from = slot != nullptr ? slot->GetTransform().Position() : engine::Vector3{};
                Game::HUD->DropController().DropItems(price, from);
            }
        }
    }
    // The amount held may have changed, so the panel is closed and the player has to pick a slot
    // again, which checks the amount anew.
    ItemClick(nullptr, nullptr);
}
