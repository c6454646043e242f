/*
 * Shows a list of goods with a sell price and carries out one of two choices: all into the
 * player's storage, or all sold for coins. Init locks closing, shows the items and subscribes to
 * the sawmill storage, whose updates run Show again with the new list. MoveToStore and
 * SellAndGetMoney both stop listening, send the command, change the local model and end in Finish,
 * which empties the goods from the sawmill storage, unlocks closing and closes. The list in _items
 * feeds the views, the price and both choices.
 */
#include "UI/Screens/SawMill/SawMillWindow.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/WoodStoreMoveItems.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSawmillStorage.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <utility>

namespace {

constexpr float ITEM_SPACING = 20;

void AttachSawMillItemView(engine::GameObject& root) { TrainLayout::Cell(root); }

// The player's building that holds items of that storage type; none for other types.
std::shared_ptr<UserMapObjectStorage> SawMillStorageFor(const std::string& type)
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr) {
        return nullptr;
    }
    if (type == "silos") {
        return maps->Silo();
    }
    if (type == "shed") {
        return maps->Shed();
    }
    if (type == "fishstorage") {
        return maps->FishStorage();
    }
    return nullptr;
}

// Returns 0 when the static data has no coin item; SellAndGetMoney tests for that before it pays
// out.
int SawMillCoinsId()
{
    const std::shared_ptr<Item> coins =
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
    return coins != nullptr ? coins->Id : 0;
}

// The clear type is one of the CLEAR_STORE constants of the header. The callers do not wait for an
// answer and go straight on to change the local model.
void SendWoodStoreMoveItems(int clearType)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<WoodStoreMoveItems>(clearType, std::nullopt)).Done();
    }
}

} // namespace

SawMillWindow* SawMillWindow::Of(std::vector<ItemCount> items)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(items)) : nullptr;
}

SawMillWindow* SawMillWindow::Of(WindowsController& windows, std::vector<ItemCount> items)
{
    // The list moves into the callback, which keeps its own copy until it hands it to Init.
    return windows.ScreenChange<SawMillWindow>(
        false, [items = std::move(items)](SawMillWindow& window) { window.Init(items); });
}

void SawMillWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    titleText = TrainLayout::Text(root, "titleText");
    mainText = TrainLayout::Text(root, "mainText");
    shedButton = TrainLayout::TextButton(root, "shedButton");
    sellButton = TrainLayout::TextIconButton(root, "sellButton");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    if (itemsContainer != nullptr) {
        engine::HorizontalLayoutGroup::AddCentredRow(*itemsContainer, ITEM_SPACING);
    }
    _itemViewTemplate = WindowTemplates::Load(ITEM_VIEW_PATH, AttachSawMillItemView);
}

// Closing is locked before anything is shown, and Finish is the place that unlocks it.
void SawMillWindow::Init(const std::vector<ItemCount>& items)
{
    CanClose.SetValue(false);
    Show(items);
    ListenToStorage();
}

// Runs on opening and again on each storage update, so it replaces the whole list and redraws from
// it.
void SawMillWindow::Show(const std::vector<ItemCount>& items)
{
    _items.clear();
    for (const ItemCount& item : items) {
        _items.push_back(item.Clone());
    }
    FillTexts();
    FillItemViews();
}

int SawMillWindow::GetPrice() const
{
    // The products are summed in 64 bits, so large counts do not overflow before the factor is
    // applied. An entry without a known item adds nothing, and without settings the factor is 1.
    // With 3 items at 5 coins, 2 at 4 and a factor of 0.5, the sum is 23, the product 11.5 and the
    // price 12.
    long long sum = 0;
    for (const ItemCount& entry : _items) {
        if (const std::shared_ptr<Item> item = entry.GetItem()) {
            sum += static_cast<long long>(item->DefaultSellMoney) * entry.Count;
        }
    }
    const ::Settings* settings = Game::Settings();
    const float factor = settings != nullptr ? settings->WOOD_CLEAR_STORE_K : 1.0f;
    return static_cast<int>(std::ceil(factor * static_cast<float>(sum)));
}

void SawMillWindow::FillTexts()
{
    if (engine::Text* text = titleText.Get()) {
        text->SetText(Utils::Localize("attention"));
    }
    if (engine::Text* text = mainText.Get()) {
        text->SetText(Utils::Localize("barn_full"));
    }
    if (ButtonText* button = shedButton.Get()) {
        button->SetText(Utils::Localize("to_shed"));
        // Each showing comes through here again. Without dropping the earlier subscription, one
        // click after an update would run the action twice.
        _shedClick.Dispose();
        _shedClick = button->onClick().Subscribe([this](const engine::Unit&) { OnShedClick(); });
    }
    if (ButtonTextIcon* button = sellButton.Get()) {
        // The price is worked out anew at each showing, so the button follows the list as it
        // changes.
        TextFormatting::CheckAsianStringPrice(*button, ItemCount(SawMillCoinsId(), GetPrice()), "sell_for");
        _sellClick.Dispose();
        _sellClick = button->onClick().Subscribe([this](const engine::Unit&) { SellAndGetMoney(); });
    }
}

// Each showing replaces the views of the one before, so an update never doubles a row.
void SawMillWindow::FillItemViews()
{
    for (const engine::Handle<ItemCountView>& view : _itemViews) {
        // A handle may already be empty if its view was destroyed elsewhere.
        if (view) {
            engine::Object::Destroy(&view->GetGameObject());
        }
    }
    _itemViews.clear();
    // Without the template or the container the window still offers its texts and buttons, only no
    // rows.
    if (!_itemViewTemplate || itemsContainer == nullptr) {
        return;
    }
    for (const ItemCount& entry : _items) {
        auto* view = _itemViewTemplate->Instantiate(itemsContainer).GetComponent<ItemCountView>();
        const std::shared_ptr<Item> item = entry.GetItem();
        if (view == nullptr || item == nullptr) {
            continue;
        }
        view->SetItemCount(entry).Done();
        _itemViews.emplace_back(view);
        if (engine::Image* icon = view->icon.Get()) {
            // The hint's callback shares ownership of the item, so the name and description can
            // still be read whenever the hint opens.
            HintBuilder::SetupHintShower<HintDisplayMouseDownWithDelayClose, HeaderTextHint>("HeaderTextHint",
                icon->GetGameObject(),
                [item](HeaderTextHint& hint) {
                    hint.SetData(HeaderTextHintData(item->Name(), item->GetDescNeedFor(), HINT_MAX_WIDTH));
                })
                .SetPosition(DisplayPosition::Mouse)
                .SetPivotPosition(FixPosition::WidthAndHeight);
        }
    }
}

// The first item that does not fit sends the player to that storage's upgrade; nothing moves.
void SawMillWindow::OnShedClick()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr) {
        return;
    }
    for (const ItemCount& entry : _items) {
        if (items->IsEnoughPlaceInSiloAndShedAndFishStorage(entry)) {
            continue;
        }
        const std::shared_ptr<Item> item = entry.GetItem();
        const auto storage = item != nullptr ? SawMillStorageFor(item->Type) : nullptr;
        // The controller that holds this window comes first; the game's own is the fallback.
        WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
        if (windows != nullptr && storage != nullptr) {
            WindowsControllerExtension::OpenSiloShedUpgradeScreen(*windows, *storage, false);
        }
        // The click ends here even when no upgrade screen could be opened, and the window stays
        // open with its goods.
        return;
    }
    MoveToStore();
}

// Makes no check for room itself; OnShedClick does that before calling it. Listening stops first
// because a storage update would refill _items, the list that the steps below and Finish still
// work from.
void SawMillWindow::MoveToStore()
{
    StopListening();
    SendWoodStoreMoveItems(CLEAR_STORE_TO_STORE_FULL);
    if (Game::User->Items != nullptr) {
        Game::User->Items->AddItems(_items);
    }
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(_items);
    }
    Finish();
}

// Listening stops first so that _items, and with it the price, stays the same through the sale.
// The price must be taken before Finish removes the goods.
void SawMillWindow::SellAndGetMoney()
{
    StopListening();
    SendWoodStoreMoveItems(CLEAR_STORE_TO_SALE);
    if (const int coinsId = SawMillCoinsId(); coinsId != 0) {
        const ItemCount money(coinsId, GetPrice());
        if (Game::User->Items != nullptr) {
            Game::User->Items->AddItems({money});
        }
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(money);
        }
    }
    Finish();
}

// The model changes at once; the command follows in the next batch.
void SawMillWindow::Finish()
{
    if (Game::User->UserSawmillStorage != nullptr) {
        Game::User->UserSawmillStorage->RemoveItems(&_items);
    }
    // The unlocking has to come before Close, which returns at once while CanClose is false.
    CanClose.SetValue(true);
    Close();
}

// While the choice is open this does nothing at all, so the subscription to the storage also stays
// alive.
void SawMillWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    StopListening();
    AbstractWindow::Close();
}

void SawMillWindow::ListenToStorage()
{
    // Dropping the earlier subscription first keeps it to one, however often this is called.
    StopListening();
    const std::shared_ptr<UserSawmillStorage> storage = Game::User != nullptr ? Game::User->UserSawmillStorage : nullptr;
    if (storage == nullptr) {
        return;
    }
    // The handler is kept by the storage's own event. A shared pointer inside it would make the
    // storage own itself and never be freed, so a weak one is locked for each update.
    std::weak_ptr<UserSawmillStorage> weak = storage;
    _storageUpdate = storage->OnUpdate.Subscribe([this, weak] {
        if (auto source = weak.lock()) {
            Show(source->StoredItems());
        }
    });
}

void SawMillWindow::StopListening() { _storageUpdate.Dispose(); }

// All three handlers hold a bare pointer to this window, so they are dropped before it goes.
void SawMillWindow::OnDestroy()
{
    StopListening();
    _shedClick.Dispose();
    _sellClick.Dispose();
    AbstractWindow::OnDestroy();
}
