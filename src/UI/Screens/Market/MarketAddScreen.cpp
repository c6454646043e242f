/*
 * Runs the picking and selling of goods for one market slot. Init stores the slot, wires the tabs
 * and the selling panel and ends in SetMode, which redraws the title, the fill bar and the goods
 * pages for the chosen storage. A tap on goods goes through SelectItem into SellingItem, and the
 * panel follows that property by subscription. SellItem then hands the choice to the slot and
 * closes the window. OnAwake has to bind the widgets before Init uses them.
 */
#include "UI/Screens/Market/MarketAddScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountPrice.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Market/SellingSetupPanel.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainerOld.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The area passed to GetItemsByTypeCount when SetMode counts what the storage holds.
constexpr int MARKET_ADD_HOME_AREA = 1;

// Fifteen goods to a page: three rows of five.
constexpr int MARKET_ADD_COLUMNS = 5;

// Prepares the page template. FillGoods later looks this grid component up on each page and skips
// a page without it.
void AttachMarketGoodsPage(engine::GameObject& root)
{
    root.AddComponent<SiloAndShedGridContainerOld>();
    SiloAndShedGridContainer::LayOutCells(root, MARKET_ADD_COLUMNS);
}

// Raises a tab above its siblings. SetMode calls this several times in a row, and the last call
// gets the top place.
void BringToFront(const engine::Handle<BasicButton>& button)
{
    if (BasicButton* tab = button.Get()) {
        tab->GetGameObject().SetAsLastSibling();
    }
}

void PlayBookmark()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

// Finds the storage behind a tab and writes the matching item type into `type`. The type is set
// even when the storage itself is null but stays untouched when the user has no maps, so the
// caller tests the returned pointer before using it.
std::shared_ptr<UserMapObjectStorage> MarketStorageOf(MarketAddScreen::Mode mode, std::string& type)
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr) {
        return nullptr;
    }
    switch (mode) {
    case MarketAddScreen::Mode::Shed:
        type = "shed";
        return maps->Shed();
    case MarketAddScreen::Mode::Silo:
        type = "silos";
        return maps->Silo();
    case MarketAddScreen::Mode::Fish:
        type = "fishstorage";
        return maps->FishStorage();
    }
    return nullptr;
}

} // namespace

// The slot travels inside the callback, which keeps it alive until the screen exists and Init
// takes its own share.
MarketAddScreen* MarketAddScreen::Of(WindowsController& windows, std::shared_ptr<UserMarketSlot> slot)
{
    return windows.ScreenChange<MarketAddScreen>(
        false, [slot = std::move(slot)](MarketAddScreen& screen) { screen.Init(slot); }, true);
}

// The bar and the panel are added as components to nodes of the layout. A missing node leaves its
// handle empty, and the later steps skip it.
void MarketAddScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    screenName = TrainLayout::Text(root, "screenName");
    if (engine::GameObject* bar = TrainLayout::Node(root, "capacitySlider")) {
        capacitySlider = HudContent::AddDisplaySlider(bar);
    }
    if (engine::GameObject* panel = TrainLayout::Node(root, "sellingPanel")) {
        sellingPanel = &panel->AddComponent<SellingSetupPanel>();
    }
    scrollView = WindowLayout::CarouselAt(root, "scrollView");
    scrollLeftBtn = TrainLayout::PlainButton(root, "scrollLeftBtn");
    scrollRightBtn = TrainLayout::PlainButton(root, "scrollRightBtn");
    SiloButton = TrainLayout::PlainButton(root, "SiloButton");
    ShedButton = TrainLayout::PlainButton(root, "ShedButton");
    FishButton = TrainLayout::PlainButton(root, "FishButton");
    // The tabs' labels are keys in the template.
    for (const engine::Handle<BasicButton>& tab : {SiloButton, ShedButton, FishButton}) {
        // The label's text is read as a key and overwritten with its translation, so this must run
        // once per label: a second pass would look up the translated words.
        engine::Text* label = tab ? tab->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (label != nullptr) {
            label->SetText(Game::Localize(label->GetText()));
        }
    }
    progressBackNormal = TrainLayout::Node(root, "progressBackNormal");
    progressBackZh = TrainLayout::Node(root, "progressBackZh");
    TrainLayout::WireClose(*this, _subscriptions);
}

// SetMode comes last because it fills the pages whose arrows are set up before it. Subscriptions
// are added without dropping earlier ones, so a second Init on the same screen would leave each
// tab tap handled twice.
void MarketAddScreen::Init(std::shared_ptr<UserMarketSlot> slot)
{
    Slot = std::move(slot);
    const bool zh = GameLocalization::IsLocaleZH();
    if (progressBackZh != nullptr) {
        progressBackZh->SetActive(zh);
    }
    if (progressBackNormal != nullptr) {
        progressBackNormal->SetActive(!zh);
    }
    WireTabs();
    if (engine::PageScroller* pages = scrollView.Get()) {
        pages->SetArrowButtons(scrollLeftBtn ? &scrollLeftBtn->GetGameObject() : nullptr,
            scrollRightBtn ? &scrollRightBtn->GetGameObject() : nullptr);
    }
    WindowLayout::WirePages(_subscriptions, scrollView, scrollLeftBtn.Get(), scrollRightBtn.Get(), [this] {
        if (engine::PageScroller* pages = scrollView.Get()) {
            pages->UpdateButtons();
        }
    });
    if (SellingSetupPanel* panel = sellingPanel.Get()) {
        panel->Init(*this);
        // Hidden until goods are chosen.
        panel->SetSellItem(SellingItem.Value());
        // The current value was handed over just above, so the subscription skips it and reacts to
        // later choices.
        _subscriptions.Add(SellingItem.SubscribeSkipFirst([this](const std::shared_ptr<Item>& item) {
            if (SellingSetupPanel* shown = sellingPanel.Get()) {
                shown->SetSellItem(item);
            }
        }));
    }
    SetMode(Mode::Shed);
}

// Connects each tab to its mode. The fish tab is wired if the fish storage is available and is
// hidden otherwise, so a tap can't lead to Mode::Fish too early.
void MarketAddScreen::WireTabs()
{
    for (auto [button, mode] : {std::pair{SiloButton, Mode::Silo}, std::pair{ShedButton, Mode::Shed}}) {
        if (BasicButton* tab = button.Get()) {
            _subscriptions.Add(tab->onClick().Subscribe([this, mode](const engine::Unit&) {
                PlayBookmark();
                SetMode(mode);
            }));
        }
    }
    BasicButton* fish = FishButton.Get();
    if (fish == nullptr) {
        return;
    }
    if (Game::Checks != nullptr && Game::Checks->IsFishStorageAvailable(false)) {
        _subscriptions.Add(fish->onClick().Subscribe([this](const engine::Unit&) {
            PlayBookmark();
            SetMode(Mode::Fish);
        }));
    } else {
        fish->GetGameObject().SetActive(false);
    }
}

// CurrentMode starts empty, which equals no mode, so the first call from Init gets through even
// though Shed has the value 0. After that, a tap on the open tab returns here and keeps the page
// the player is on.
void MarketAddScreen::SetMode(Mode mode)
{
    if (CurrentMode == mode) {
        return;
    }
    CurrentMode = mode;
    // The order of the calls makes the stacking. For Shed the silo tab is raised and then the shed
    // tab over it, which leaves the fish tab lowest of the three; for Fish the shed tab ends
    // lowest.
    switch (mode) {
    case Mode::Shed:
        BringToFront(SiloButton);
        BringToFront(ShedButton);
        break;
    case Mode::Silo:
        BringToFront(SiloButton);
        break;
    case Mode::Fish:
        BringToFront(SiloButton);
        BringToFront(FishButton);
        break;
    }
    std::string type;
    const std::shared_ptr<UserMapObjectStorage> storage = MarketStorageOf(mode, type);
    if (storage == nullptr) {
        return;
    }
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const int current = items != nullptr ? items->GetItemsByTypeCount(type, false, MARKET_ADD_HOME_AREA) : 0;
    const int capacity = storage->Capacity();
    if (engine::Text* title = screenName.Get()) {
        const std::string name = storage->Entity != nullptr ? storage->Entity->Name() : std::string();
        title->SetText(name + " " + std::to_string(current) + "/" + std::to_string(capacity));
    }
    if (engine::Slider* bar = capacitySlider.Get()) {
        // 30 of 40 gives 0.75, and 50 of 40 is held at 1. The casts keep the fraction that integer
        // division would drop, and max keeps a capacity of 0 from being a divisor.
        bar->SetValue(std::clamp(static_cast<float>(current) / static_cast<float>(std::max(1, capacity)), 0.0f, 1.0f));
    }
    FillGoods(type);
}

// The goods held most first, fifteen to a page.
void MarketAddScreen::FillGoods(const std::string& type)
{
    std::vector<ItemCount> goods = Game::User != nullptr && Game::User->Items != nullptr
        ? Game::User->Items->GetCanSellByType(type)
        : std::vector<ItemCount>();
    // Goods with equal counts stay in the order they came in: counts 3, 8, 3 become 8, 3, 3 with
    // the first 3 still ahead of the other.
    std::stable_sort(goods.begin(), goods.end(), [](const ItemCount& a, const ItemCount& b) { return a.Count > b.Count; });
    std::vector<std::shared_ptr<Item>> items;
    // Entries with no item behind them are dropped, so no cell is built for null goods.
    for (const ItemCount& held : goods) {
        if (std::shared_ptr<Item> item = held.GetItem()) {
            items.push_back(std::move(item));
        }
    }
    engine::PageScroller* pages = scrollView.Get();
    const std::optional<engine::Template> page = WindowTemplates::Load(PAGE_PATH, AttachMarketGoodsPage);
    if (pages == nullptr || !page) {
        return;
    }
    const auto data = SiloAndShedGridContainerOld::PrepareData(
        items, ITEMS_PER_PAGE, [this](const std::shared_ptr<Item>& item) { SelectItem(item); });
    // Pages already made are reused. Going from three pages to one removes two from the end, going
    // from one to three adds two, and empty data leaves no page.
    while (pages->PageCount() > static_cast<int>(data.size())) {
        pages->RemoveLastPage();
    }
    while (pages->PageCount() < static_cast<int>(data.size())) {
        pages->AddPage(*page);
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        engine::GameObject* made = pages->Page(static_cast<int>(i));
        if (auto* grid = made != nullptr ? made->GetComponent<SiloAndShedGridContainerOld>() : nullptr) {
            // Each grid gets its own copy of its page's data, since `data` ends with this call.
            grid->SetData(std::make_shared<SiloAndShedGridContainerOld::GridItemsData>(data[i]));
        }
    }
    // The arrows are updated after the page count and the position have changed, as they would
    // otherwise reflect the previous tab.
    pages->GoToPage(0, true);
    pages->UpdateButtons();
}

// The sound plays on each tap, but the property is set when the goods differ, so tapping the
// chosen goods again doesn't notify the panel.
void MarketAddScreen::SelectItem(const std::shared_ptr<Item>& item)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    if (item != SellingItem.Value()) {
        SellingItem.SetValue(item);
    }
}

// Needs chosen goods, a slot and an item; without one of them it returns and leaves the window
// open. What gets sold is the `item` passed in, while SellingItem is tested just for being set.
void MarketAddScreen::SellItem(const std::shared_ptr<Item>& item, int count, int price, bool needAd)
{
    if (SellingItem.Value() == nullptr || Slot == nullptr || item == nullptr) {
        return;
    }
    // The window closes at once without waiting for the sale's promise, and a rejection ends in
    // the empty handler.
    Slot->SellItems(ItemCountPrice(item, count, price), needAd, false).Catch([](const std::exception_ptr&) {});
    Close();
}

// The callbacks hold a bare `this`, so they are dropped before the base class takes the window
// down.
void MarketAddScreen::OnDestroy()
{
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
