/*
 * Lets the player pick a good from the silo or shed tab and sends the car for it. OnAwake finds
 * the parts and loads the page template; Init then wires the input, opens the shed tab and starts
 * the timer. SetMode gathers the goods of a storage and InitInner spreads them over pages, whose
 * cells call SelectItem. The choice lives in FindingItem, whose subscription updates the view and
 * the find button, and onFind reads it from there. Subscriptions gather in _subscriptions and end
 * in OnDestroy.
 */
#include "UI/Screens/Delivery/DeliveryChooseItemWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectDeliveryCar.h"
#include "Map/MapObjects/MapObjectShed.h"
#include "Map/MapObjects/MapObjectSilo.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountViewWithName.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/Screens/Delivery/DeliveryPremium.h"
#include "UI/Screens/SiloAndShed/SiloAndShedGridContainer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Delivery/UserDelivery.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr int SEARCH_HOME_AREA = 1;
constexpr int SEARCH_COLUMNS = 6;

// Passed to the template loader to prepare the page root. With six columns, a full page of twelve
// goods makes two rows.
void AttachSearchPage(engine::GameObject& root)
{
    root.AddComponent<SiloAndShedGridContainer>();
    SiloAndShedGridContainer::LayOutCells(root, SEARCH_COLUMNS);
}

UserDelivery* SearchDelivery() { return Game::User != nullptr ? Game::User->Delivery.get() : nullptr; }

// Takes a pointer to the SoundManager method, so the null test for a missing sound manager is
// written once for both sounds.
void SearchSound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

} // namespace

DeliveryChooseItemWindow* DeliveryChooseItemWindow::Of(WindowsController& windows, MapObjectDeliveryCar& car)
{
    // The callback holds a handle instead of the reference, so a car destroyed before the callback
    // runs is noticed and Init is skipped.
    engine::Handle<MapObjectDeliveryCar> held(&car);
    return windows.ScreenChange<DeliveryChooseItemWindow>(true, [held](DeliveryChooseItemWindow& window) {
        if (MapObjectDeliveryCar* alive = held.Get()) {
            window.Init(*alive);
        }
    }, true);
}

void DeliveryChooseItemWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    lifeTime = TrainLayout::Text(root, "lifeTime");
    timeLeftText = TrainLayout::Text(root, "timeLeftText");
    timeLeftValue = TrainLayout::Text(root, "timeLeftValue");
    scrollView = WindowLayout::CarouselAt(root, "scrollView");
    if (engine::GameObject* chosen = TrainLayout::Node(root, "FindItem")) {
        auto* view = chosen->GetComponent<ItemCountViewWithName>();
        // Uses the view already on the node if there is one, so the node does not end up with two.
        // Its icon and name are then bound by node name in either case.
        FindItem = view != nullptr ? view : &chosen->AddComponent<ItemCountViewWithName>();
        FindItem->icon = TrainLayout::Image(*chosen, "icon");
        FindItem->item_name = TrainLayout::Text(*chosen, "item_name");
    }
    SiloButton = TrainLayout::PlainButton(root, "SiloButton");
    SiloButton_disabled = TrainLayout::Node(root, "SiloButton_disabled");
    ShedButton = TrainLayout::PlainButton(root, "ShedButton");
    ShedButton_disabled = TrainLayout::Node(root, "ShedButton_disabled");
    FindButton = TrainLayout::TextButton(root, "FindButton");
    if (engine::GameObject* node = TrainLayout::Node(root, "skinGraphics")) {
        skinGraphics = &TagGraphicsEnabler::AddTo(*node);
    }
    // When the load gives nothing, _pageTemplate stays null and InitInner leaves the pages alone.
    if (std::optional<engine::Template> page = WindowTemplates::Load(PAGE_PATH, AttachSearchPage)) {
        _pageTemplate = std::make_shared<engine::Template>(std::move(*page));
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

std::shared_ptr<UserSkin> DeliveryChooseItemWindow::PremiumSkin() const { return DeliveryPremium::PremiumSkin(); }

bool DeliveryChooseItemWindow::IsPremium() const { return DeliveryPremium::IsPremium(); }

// Call it once per window: the subscriptions are added to the list without clearing earlier ones,
// so a second call would make one tap act twice.
void DeliveryChooseItemWindow::Init(MapObjectDeliveryCar& car)
{
    Car = &car;
    if (engine::Text* text = title.Get()) {
        text->SetText(Utils::Localize("delivery_title"));
    }
    if (engine::Text* text = timeLeftText.Get()) {
        text->SetText(Utils::Localize("time_left_desc"));
    }
    LabelTabs();
    if (ButtonText* find = FindButton.Get()) {
        find->SetText(Utils::Localize("start_delivery_research"));
        _subscriptions.Add(find->onClick().Subscribe([this](const engine::Unit&) { onFind(); }));
    }
    if (engine::PageScroller* pages = scrollView.Get()) {
        _subscriptions.Add(pages->OnPageChanging().Subscribe([this](const int&) { PlaySoundClickNavi(); }));
    }
    // Each handler captures its own copy of mode, so both tabs share one piece of wiring.
    for (auto [button, mode] : {std::pair{SiloButton, Mode::Silo}, std::pair{ShedButton, Mode::Shed}}) {
        if (BasicButton* tab = button.Get()) {
            _subscriptions.Add(tab->onClick().Subscribe([this, mode](const engine::Unit&) {
                PlaySoundBookmark();
                SetMode(mode);
            }));
        }
    }
    // Skips the value FindingItem already holds; the explicit SetFindItem(nullptr) below sets the
    // starting look instead.
    _subscriptions.Add(FindingItem.SubscribeSkipFirst([this](const std::shared_ptr<Item>& item) { SetFindItem(item); }));
    // CurrentMode is still empty on a new window, so this first call passes the same-mode test in
    // SetMode and builds the pages.
    SetMode(Mode::Shed);
    if (engine::Application::Current() != nullptr) {
        _subscriptions.Add(engine::FrameStreams::Interval(1, [this] { OnTimer(); }));
    }
    SetFindItem(nullptr);
    // Fills in the time at once instead of leaving the labels untouched until the first tick. With
    // no time left, this call already closes the window.
    OnTimer();
    const bool premium = IsPremium();
    if (engine::Text* life = lifeTime.Get()) {
        life->GetGameObject().SetActive(premium);
    }
    if (premium) {
        DeliveryPremium::ApplyTag(skinGraphics.Get());
    }
}

// Each tab is a pair of nodes, the live button and its disabled twin. Both get the caption here
// because SetMode merely swaps which one is visible.
void DeliveryChooseItemWindow::LabelTabs()
{
    const auto label = [](engine::GameObject* tab, const char* key) {
        if (engine::Text* text = tab != nullptr ? TrainLayout::Text(*tab, "text") : nullptr) {
            text->SetText(Utils::Localize(key));
        }
    };
    label(SiloButton ? &SiloButton->GetGameObject() : nullptr, "silo");
    label(SiloButton_disabled.Get(), "silo");
    label(ShedButton ? &ShedButton->GetGameObject() : nullptr, "shed");
    label(ShedButton_disabled.Get(), "shed");
}

void DeliveryChooseItemWindow::SetMode(Mode m)
{
    // A repeated request for the open tab ends here, so the pages are not rebuilt and the scroller
    // keeps its place.
    if (CurrentMode == m) {
        return;
    }
    CurrentMode = m;
    // The open tab shows its disabled twin and the other shows its live button: in Silo mode
    // SiloButton_disabled and ShedButton are on, while SiloButton and ShedButton_disabled are off.
    const bool silo = m == Mode::Silo;
    if (SiloButton_disabled) {
        SiloButton_disabled->SetActive(silo);
    }
    if (BasicButton* tab = SiloButton.Get()) {
        tab->GetGameObject().SetActive(!silo);
    }
    if (ShedButton_disabled) {
        ShedButton_disabled->SetActive(!silo);
    }
    if (BasicButton* tab = ShedButton.Get()) {
        tab->GetGameObject().SetActive(silo);
    }
    const MapBase* map = Game::Map();
    // The casts give both branches of the conditional one type; pointers to the two map object
    // classes would not otherwise match.
    const bool hasStorage = map != nullptr
        && (silo ? static_cast<const void*>(map->GetByType<MapObjectSilo>()) : static_cast<const void*>(map->GetByType<MapObjectShed>()))
            != nullptr;
    if (!hasStorage) {
        return;
    }
    // The catalogue key is "silos", while the caption key in LabelTabs is "silo"; the two are not
    // interchangeable. FindingItem is not touched here, so a choice made on one tab survives a
    // switch to the other.
    InitInner(GetCanDeliverByType(silo ? "silos" : "shed"));
}

std::vector<ItemCount> DeliveryChooseItemWindow::GetCanDeliverByType(const std::string& type)
{
    std::vector<ItemCount> items;
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return items;
    }
    // Without a user or a level the level counts as 0, which leaves just the goods whose NeedLevel
    // is 0 or less.
    const int level = Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    for (const std::shared_ptr<Item>& item : Game::Static->Items->GetCanDeliverByType(type)) {
        // The bound is inclusive: at level 10 a good with NeedLevel 10 is listed and one with 11
        // is not.
        if (item->NeedLevel <= level) {
            items.emplace_back(item, item->UserAmount(SEARCH_HOME_AREA, false));
        }
    }
    return items;
}

// Rebuilds the pages from nothing. Only the items are taken from the list; the counts beside them
// are not passed on to the cells.
void DeliveryChooseItemWindow::InitInner(const std::vector<ItemCount>& items)
{
    engine::PageScroller* pages = scrollView.Get();
    if (pages == nullptr || _pageTemplate == nullptr) {
        return;
    }
    // AddPage adds to what is there, so the old tab's pages must go first. Removing from the end
    // repeats until the count is zero, and an empty scroller skips the loop.
    while (pages->PageCount() > 0) {
        pages->RemoveLastPage();
    }
    std::vector<std::shared_ptr<Item>> goods;
    goods.reserve(items.size());
    for (const ItemCount& item : items) {
        goods.push_back(item.GetItem());
    }
    const auto select = [this](const std::shared_ptr<Item>& item) { SelectItem(item); };
    // Thirty goods at twelve a page give pages of 12, 12 and 6. The cells' callback captures this
    // window and leads to SelectItem.
    for (const SiloAndShedGridContainer::GridItemsData& page : SiloAndShedGridContainer::PrepareData(goods, ITEMS_PER_PAGE, select)) {
        if (auto* grid = pages->AddPage(*_pageTemplate).GetComponent<SiloAndShedGridContainer>()) {
            grid->SetData(std::make_shared<SiloAndShedGridContainer::GridItemsData>(page));
        }
    }
    pages->GoToPage(0, true);
}

// Forces the notification, so tapping the good that is already chosen still runs SetFindItem.
void DeliveryChooseItemWindow::SelectItem(const std::shared_ptr<Item>& i) { FindingItem.SetValueAndForceNotify(i); }

// A null item hides both the chosen view and the find button, so the button can be tapped only
// after a choice.
void DeliveryChooseItemWindow::SetFindItem(const std::shared_ptr<Item>& item)
{
    if (ItemCountViewWithName* view = FindItem.Get()) {
        view->GetGameObject().SetActive(item != nullptr);
        view->SetItem(item).Done();
    }
    if (ButtonText* find = FindButton.Get()) {
        find->GetGameObject().SetActive(item != nullptr);
    }
}

void DeliveryChooseItemWindow::onFind()
{
    MapObjectDeliveryCar* car = Car.Get();
    // Holds its own shared pointer, so the item stays alive through the call to the car whatever
    // happens to FindingItem.
    const std::shared_ptr<Item> item = FindingItem.Value();
    if (car != nullptr && item != nullptr) {
        car->Find(*item);
    }
    // Closes even when the car is gone or nothing is chosen; in those cases no search is started.
    Close();
}

// Runs once from Init and then on each tick. A missing delivery counts as no time left and so
// closes the window.
void DeliveryChooseItemWindow::OnTimer()
{
    const UserDelivery* delivery = SearchDelivery();
    const std::int64_t left = delivery != nullptr ? delivery->TimeLeft() : 0;
    // The limit is 30 * 24 * 3600 = 2592000 seconds and is exclusive: 2591999 is shown, 2592000 is
    // hidden.
    const bool shown = left < MAX_TIMELEFT;
    if (engine::Text* text = timeLeftText.Get()) {
        text->GetGameObject().SetActive(shown);
    }
    if (engine::Text* value = timeLeftValue.Get()) {
        value->GetGameObject().SetActive(shown);
        if (shown) {
            value->SetText(DeliveryPremium::CharTime(left));
        }
    }
    if (IsPremium()) {
        if (engine::Text* life = lifeTime.Get()) {
            life->SetText(DeliveryPremium::TimeLeftText());
        }
    }
    // The timer's subscription lasts until OnDestroy, so a tick may arrive after Close; the
    // WasClose test keeps it from closing twice.
    if (left == 0 && !WasClose()) {
        Close();
    }
}

void DeliveryChooseItemWindow::PlaySoundBookmark() { SearchSound(&SoundManager::PlaySoundClickBookmark); }

void DeliveryChooseItemWindow::PlaySoundClickNavi() { SearchSound(&SoundManager::PlaySoundClickNavi); }

void DeliveryChooseItemWindow::OnDestroy()
{
    // The handlers and the timer capture this, so they are ended before the base class tears the
    // window down.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
