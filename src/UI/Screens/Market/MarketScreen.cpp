/*
 * Walks through a list of players and shows the market of the one selected. Init and the arrows
 * lead to Select, which lets go of the old market, updates the neighbours' arrows and starts
 * LoadSelected; OnMarketLoaded then subscribes to slot updates, and Refresh spreads the slots over
 * pages. While a load runs, loadingMarket blocks selecting, slot taps and slot updates, and
 * CanClose blocks Close. AllSlots maps each slot shown to its cell, so that an update can redraw
 * that cell alone. Taps on cells come back through ClickSlot, which splits own slots from
 * purchases.
 */
#include "UI/Screens/Market/MarketScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/UserView.h"
#include "UI/Screens/Market/MarketScreenPage.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/Screens/Market/MarketSlotView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Friends/UserAlarms.h"
#include "User/GameChecks.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/Market/UserTeletype.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

// The item used for the coins that fly out when a sale is collected; null while the static data
// isn't there.
std::shared_ptr<Item> MarketCoins()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
}

void ShowMarketNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Takes a handle, so a widget that is absent from the layout is skipped without a check at the
// call.
template <class T>
void ShowMarketWidget(const engine::Handle<T>& widget, bool shown)
{
    if (T* alive = widget.Get()) {
        alive->GetGameObject().SetActive(shown);
    }
}

// Reuses a UserView already on the node or adds one, then points it at the node's own parts.
// Returns null when the layout has no such node, which leaves the handle empty.
UserView* MarketUserViewAt(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* found = node->GetComponent<UserView>();
    UserView* view = found != nullptr ? found : &node->AddComponent<UserView>();
    // The view's own box is the neighbour's picture.
    view->avatar = node->GetComponent<engine::Image>();
    view->userName = TrainLayout::Text(*node, "name");
    return view;
}

ItemCountView* MarketItemCountAt(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &TrainLayout::Cell(*node) : nullptr;
}

// A neighbour's face stands below its arrow, and goes with it.
void ShowNeighbour(const engine::Handle<UserView>& view, const std::shared_ptr<UserData>& player)
{
    UserView* shown = view.Get();
    if (shown == nullptr) {
        return;
    }
    shown->GetGameObject().SetActive(player != nullptr);
    if (player != nullptr) {
        shown->Init(player, UserView::UserDisplayOptions::All);
    }
}

// Shows what a neighbour advertises on the teletype. The cell is hidden when there is no player,
// no ad or no goods in the ad, so passing null is the way to switch it off.
void ShowAdvertisedGoods(const engine::Handle<ItemCountView>& cell, const UserData* player)
{
    ItemCountView* shown = cell.Get();
    const UserTeletype* teletype = Game::User != nullptr ? Game::User->Teletype.get() : nullptr;
    const UserTeletypeAd* ad = teletype != nullptr && player != nullptr ? teletype->GetAdByUser(*player) : nullptr;
    if (shown == nullptr) {
        return;
    }
    shown->GetGameObject().SetActive(ad != nullptr && ad->SellItem);
    if (ad == nullptr || !ad->SellItem) {
        return;
    }
    // The number shown with the goods is their price, not how many are on sale.
    shown->SetItemCount(ItemCount(ad->SellItem->GetItem(), ad->SellItem->Price)).Done();
}

} // namespace

// The list is moved into the callback and from there into Init, which is why the lambda is mutable
// and is good for a single run.
MarketScreen* MarketScreen::Of(WindowsController& windows, std::vector<std::shared_ptr<UserData>> players,
    std::shared_ptr<UserData> target, bool fromTeletype)
{
    return windows.ScreenChange<MarketScreen>(true,
        [players = std::move(players), target = std::move(target), fromTeletype](MarketScreen& screen) mutable {
            screen.Init(std::move(players), target, fromTeletype);
        });
}

// Wires what stays the same for the life of the screen. Buttons that depend on the player shown
// are wired in Init.
void MarketScreen::OnAwake()
{
    BindLayout();
    if (engine::Text* title = screenName.Get()) {
        title->SetText(Utils::Localize("market_title"));
    }
    // The plain and the teletype arrows share one handler and differ just in the step: 1 goes to
    // the next player in the list, -1 to the previous one.
    for (auto [button, step] : {std::pair{nextUserButton, 1}, std::pair{teletypeNextBtn, 1},
             std::pair{previousUserButton, -1}, std::pair{teletypePrevBtn, -1}}) {
        if (BasicButton* pressed = button.Get()) {
            _subscriptions.Add(pressed->onClick().Subscribe([this, step](const engine::Unit&) { ChangeCurrentUser(step); }));
        }
    }
    if (engine::PageScroller* pages = content.Get()) {
        _subscriptions.Add(pages->OnPageChanged().Subscribe([](const int&) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickNavi();
            }
        }));
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void MarketScreen::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    screenName = TrainLayout::Text(root, "screenName");
    content = WindowLayout::CarouselAt(GetGameObject(), "content");
    loader = TrainLayout::Node(root, "loader");
    previousUserButton = TrainLayout::PlainButton(root, "previousUserButton");
    previousUserView = MarketUserViewAt(root, "previousUserView");
    nextUserButton = TrainLayout::PlainButton(root, "nextUserButton");
    nextUserView = MarketUserViewAt(root, "nextUserView");
    teletypePrevBtn = TrainLayout::PlainButton(root, "teletypePrevBtn");
    teletypePrevUserView = MarketUserViewAt(root, "teletypePrevUserView");
    teletypePrevItemCount = MarketItemCountAt(root, "teletypePrevItemCount");
    teletypeNextBtn = TrainLayout::PlainButton(root, "teletypeNextBtn");
    teletypeNextUserView = MarketUserViewAt(root, "teletypeNextUserView");
    teletypeNextItemCount = MarketItemCountAt(root, "teletypeNextItemCount");
    BtnToHome = TrainLayout::PlainButton(root, "BtnToHome");
    alarmHome = TrainLayout::Node(root, "alarmHome");
    BtnToZoo = TrainLayout::PlainButton(root, "BtnToZoo");
    alarmZoo = TrainLayout::Node(root, "alarmZoo");
    // One page is built and kept hidden so that Refresh can ask it for PageSize before real pages
    // exist. If the template can't be loaded, pageTemplate stays empty and Refresh counts with a
    // page size of 1.
    if (std::optional<engine::Template> page = WindowTemplates::Load(MarketScreenPage::PATH)) {
        engine::GameObject& kept = page->Instantiate(&GetGameObject());
        pageTemplate = &kept.AddComponent<MarketScreenPage>();
        kept.SetActive(false);
    }
}

// Takes the list over and selects the first market. It adds click subscriptions to the home and
// zoo buttons, so a second call on the same screen would make each of those taps act twice.
void MarketScreen::Init(std::vector<std::shared_ptr<UserData>> players, const std::shared_ptr<UserData>& target, bool teletype)
{
    IsTeletype = teletype;
    currentUsersList = std::move(players);
    for (auto [button, key, zoo] : {std::tuple{BtnToHome, "go_to_farm", false}, std::tuple{BtnToZoo, "go_to_zoo", true}}) {
        if (BasicButton* go = button.Get()) {
            if (engine::Text* text = TrainLayout::Text(go->GetGameObject(), "text")) {
                text->SetText(Utils::Localize(key));
            }
            _subscriptions.Add(go->onClick().Subscribe([this, zoo](const engine::Unit&) { GoToOwner(zoo); }));
        }
    }
    ShowMarketWidget(pageTemplate, false);
    // Without a target the first player is chosen. A target missing from the list gives -1, which
    // Select clamps to 0, so that case also ends at the first player.
    std::optional<int> index = 0;
    if (target != nullptr) {
        const auto found = std::find(currentUsersList.begin(), currentUsersList.end(), target);
        index = found != currentUsersList.end() ? static_cast<int>(found - currentUsersList.begin()) : -1;
    }
    // Forced, because the chosen index may equal currentUserIndex before anything has been loaded.
    Select(index, true);
}

// The step may lead past either end, since Select clamps it. With three players and index 2, a
// step of 1 asks for 3, gets 2 again and changes nothing.
void MarketScreen::ChangeCurrentUser(int change)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
    Select(currentUserIndex + change, false);
}

// Switches to another player. A missing index means the current one, and `forceSelect` lets the
// same index through. Calls during a load are dropped, so two markets are not loaded at once by
// quick taps on the arrows.
void MarketScreen::Select(std::optional<int> index, bool forceSelect)
{
    if (loadingMarket) {
        return;
    }
    GameLogger::info("[MarketScreen] Select: list size = " + std::to_string(currentUsersList.size()) + ", current index = "
        + std::to_string(currentUserIndex) + ", chosen index = " + (index ? std::to_string(*index) : std::string("none")));
    // This test has to come before the clamp below, whose upper bound would be -1 for an empty
    // list, and std::clamp needs the lower bound not to exceed the upper.
    if (currentUsersList.empty()) {
        GameLogger::error("CurrentUserData.currentUsersList is empty");
        Close();
        return;
    }
    const int chosen = std::clamp(index.value_or(currentUserIndex), 0, static_cast<int>(currentUsersList.size()) - 1);
    if (chosen == currentUserIndex && !forceSelect) {
        return;
    }
    const std::shared_ptr<UserData> data = currentUsersList[static_cast<std::size_t>(chosen)];
    // A player listed twice is still the one shown: its market stays loaded.
    if (data != nullptr && data == CurrentUserData) {
        currentUserIndex = chosen;
        return;
    }
    // The old player's market is released and its slot updates are cut off before the new one is
    // taken, so a late update can't redraw cells for a market no longer shown.
    if (CurrentUserData != nullptr) {
        CurrentUserData->UnloadMarket();
    }
    StopListening();
    currentUserIndex = chosen;
    // A null or disposed player can't be loaded, so the screen closes before CurrentUserData is
    // replaced.
    if (data == nullptr || data->IsDisposed()) {
        GameLogger::error(std::string("data is null = ") + (data == nullptr ? "True" : "False")
            + ", disposed before load market = " + (data != nullptr && data->IsDisposed() ? "True" : "False"));
        Close();
        return;
    }
    IsTeletype ? UpdateTeletypeButtons(chosen) : UpdateNeighbourButtons(chosen);
    CurrentUserData = data;
    if (engine::Text* title = screenName.Get()) {
        title->SetText(data->IsCurrent() ? Utils::Localize("market_title") : data->FullName());
    }
    LoadSelected(data);
}

void MarketScreen::UpdateNeighbourButtons(int index) { ShowNeighbours(index, false); }

void MarketScreen::UpdateTeletypeButtons(int index) { ShowNeighbours(index, true); }

// Either the plain arrows or the teletype's, each with the face (and the advertised goods) of the player it leads to.
void MarketScreen::ShowNeighbours(int index, bool teletype)
{
    const int size = static_cast<int>(currentUsersList.size());
    GameLogger::info("prevIndex = " + std::to_string(index - 1) + ", nextIndex = " + std::to_string(index + 1)
        + ", currentUsersList.count = " + std::to_string(size));
    const bool hasNext = index + 1 < size;
    const bool hasPrevious = index - 1 >= 0;
    const std::shared_ptr<UserData> next = NeighbourAt(index + 1);
    const std::shared_ptr<UserData> previous = NeighbourAt(index - 1);
    ShowMarketWidget(nextUserButton, !teletype && hasNext);
    ShowNeighbour(nextUserView, teletype ? nullptr : next);
    ShowMarketWidget(previousUserButton, !teletype && hasPrevious);
    ShowNeighbour(previousUserView, teletype ? nullptr : previous);
    ShowMarketWidget(teletypeNextBtn, teletype && hasNext);
    ShowNeighbour(teletypeNextUserView, teletype ? next : nullptr);
    ShowAdvertisedGoods(teletypeNextItemCount, teletype ? next.get() : nullptr);
    ShowMarketWidget(teletypePrevBtn, teletype && hasPrevious);
    ShowNeighbour(teletypePrevUserView, teletype ? previous : nullptr);
    ShowAdvertisedGoods(teletypePrevItemCount, teletype ? previous.get() : nullptr);
}

// Null beyond either end of the list. The index stays signed for the test, because -1 cast to
// size_t would become a huge number.
std::shared_ptr<UserData> MarketScreen::NeighbourAt(int index) const
{
    const bool inside = index >= 0 && index < static_cast<int>(currentUsersList.size());
    return inside ? currentUsersList[static_cast<std::size_t>(index)] : nullptr;
}

// Starts the load. Both locks are set before LoadMarket is called, so they are already in place if
// the promise settles quickly.
void MarketScreen::LoadSelected(const std::shared_ptr<UserData>& data)
{
    loadingMarket = true;
    CanClose.SetValue(false);
    ShowMarketNode(loader, true);
    // The extra frame puts OnMarketLoaded at least one frame after the load. The callbacks use
    // `this` and run later, which is why both go through _alive.
    data->LoadMarket()
        .Then([] { return Utils::NextFrame(); })
        .Done(_alive.Wrap([this] { OnMarketLoaded(); }), _alive.Wrap([this](const std::exception_ptr&) {
            // Must come before Close, which returns without doing anything while CanClose is
            // false.
            EndLoading();
            Close();
        }));
}

// Releases both locks together. It runs first on success as well as on failure; the loader node
// isn't touched here and is hidden once the market has been drawn.
void MarketScreen::EndLoading()
{
    loadingMarket = false;
    CanClose.SetValue(true);
}

// The locks are released first, since the branch for a missing market below calls Close and that
// needs CanClose to be true.
void MarketScreen::OnMarketLoaded()
{
    EndLoading();
    // A window on its way out doesn't subscribe or build pages.
    if (IsClosing() || WasClose()) {
        GameLogger::info("Market is closing");
        return;
    }
    if (CurrentUserData == nullptr || CurrentUserData->Market == nullptr) {
        GameLogger::warning("CurrentUserData?.Market is null. CurrentUserData is null = "
            + std::string(CurrentUserData == nullptr ? "True" : "False") + ", CurrentUserData UID = "
            + (CurrentUserData != nullptr ? CurrentUserData->Uid() : std::string()) + ", CurrentUserData.Market is null = True. CurrentUserData is disposed "
            + (CurrentUserData != nullptr && CurrentUserData->IsDisposed() ? "True" : "False") + ".");
        GameLogger::error("CurrentUserData.Market is null");
        Close();
        return;
    }
    CurrentMarket = CurrentUserData->Market;
    // From here on a change in one slot reaches OnUpdateSlot. The subscription lasts until
    // StopListening, which Select calls before moving on and OnDestroy at the end.
    _slotUpdates = CurrentMarket->OnUpdated.Subscribe([this](UserMarketSlot* slot) { OnUpdateSlot(slot); });
    Refresh(CurrentUserData, true);
    ShowMarketNode(loader, false);
    if (engine::PageScroller* pages = content.Get()) {
        pages->UpdateButtons();
    }
}

// True when the market shown is the player's own. The null test on CurrentMarket matters: without
// it, two missing markets would compare as equal.
bool MarketScreen::ActiveUsersMarket() const
{
    return CurrentMarket != nullptr && Game::User != nullptr && CurrentMarket == Game::User->Market;
}

void MarketScreen::Refresh() { Refresh(CurrentUserData, true); }

// Rebuilds the pages and the map of cells from the player's slots. A player without a market gives
// zero slots and so zero pages. The flag chooses between jumping to the first page and staying at
// the current position.
void MarketScreen::Refresh(const std::shared_ptr<UserData>& data, bool resetPosition)
{
    if (data == nullptr) {
        return;
    }
    CurrentMarket = data->Market;
    const std::vector<std::shared_ptr<UserMarketSlot>> slots
        = CurrentMarket != nullptr ? CurrentMarket->Slots : std::vector<std::shared_ptr<UserMarketSlot>>();
    // The own market has one cell more, for buying a slot.
    const int cells = static_cast<int>(slots.size()) + (ActiveUsersMarket() ? 1 : 0);
    const int pageSize = pageTemplate ? std::max(1, pageTemplate->PageSize()) : 1;
    // Rounds up to whole pages. With a page size of 8, 8 cells give 7 / 8 + 1 = 1 page and 9 cells
    // give 8 / 8 + 1 = 2. Zero is handled apart because -1 / 8 is 0 in C++ and the formula would
    // give one empty page.
    ResetPagesCount(cells == 0 ? 0 : (cells - 1) / pageSize + 1);
    // The cells are about to be bound to new slots, so old entries would lead an update to the
    // wrong cell.
    AllSlots.clear();
    engine::PageScroller* pages = content.Get();
    for (int i = 0; pages != nullptr && i < pages->PageCount(); ++i) {
        engine::GameObject* pageObject = pages->Page(i);
        auto* page = pageObject != nullptr ? pageObject->GetComponent<MarketScreenPage>() : nullptr;
        if (page == nullptr) {
            continue;
        }
        pageObject->SetActive(true);
        // Each page gets the whole list and the index of its first slot: with 8 to a page, the
        // second page starts at 8.
        page->Init(*this, slots, i * pageSize, [this](MarketSlotView& view) { ClickSlot(view); });
        // Cells without a slot stay out of the map, so its keys are real slots.
        for (const engine::Handle<MarketSlotView>& view : page->Views) {
            if (view && view->Slot() != nullptr) {
                AllSlots[view->Slot().get()] = view;
            }
        }
    }
    if (resetPosition && pages != nullptr) {
        pages->GoToPage(0, true);
    }
    // Both buttons need a player who can be visited, and the zoo button also needs CanGoToZoo. The
    // alarm marks depend on the player's alarms alone.
    const bool visit = data->CanVisit();
    ShowMarketWidget(BtnToHome, visit);
    ShowMarketNode(alarmHome, data->Alarms != nullptr && data->Alarms->farmAlarm);
    ShowMarketWidget(BtnToZoo, visit && data->CanGoToZoo());
    ShowMarketNode(alarmZoo, data->Alarms != nullptr && data->Alarms->IsZooAlarm());
}

// Adds or removes pages at the end until there are `count` of them and keeps the rest for reuse.
// Without the scroller or the template it changes nothing.
void MarketScreen::ResetPagesCount(int count)
{
    engine::PageScroller* pages = content.Get();
    const std::optional<engine::Template> page = WindowTemplates::Load(MarketScreenPage::PATH);
    if (pages == nullptr || !page) {
        return;
    }
    while (pages->PageCount() < count) {
        engine::GameObject& made = pages->AddPage(*page);
        // Refresh finds the page by this component, so it has to be added to each new page before
        // Refresh walks through them.
        made.AddComponent<MarketScreenPage>();
    }
    while (pages->PageCount() > count) {
        pages->RemoveLastPage();
    }
}

// Redraws one cell when the slot has a living one, which keeps the player on the current page. A
// slot not in the map, such as a new one, leads to a full rebuild and a return to the first page.
void MarketScreen::OnUpdateSlot(UserMarketSlot* slot)
{
    if (loadingMarket) {
        return;
    }
    const auto found = AllSlots.find(slot);
    if (found != AllSlots.end() && found->second) {
        found->second->Refresh();
        return;
    }
    Refresh(CurrentUserData, true);
}

// Decides by the slot's own market and user whether the tap means managing or buying. A
// neighbour's slot reacts if it is selling; otherwise the tap is ignored.
void MarketScreen::ClickSlot(MarketSlotView& view)
{
    if (loadingMarket || view.Slot() == nullptr) {
        return;
    }
    // A share of its own keeps the slot alive while the handlers run, even if the view is bound to
    // another slot meanwhile.
    const std::shared_ptr<UserMarketSlot> slot = view.Slot();
    const bool own = slot->Market != nullptr && slot->Market->User != nullptr && slot->Market->User->IsCurrent();
    if (own) {
        ClickOwnSlot(view, slot);
    } else if (slot->IsSelling()) {
        BuySlot(view, slot);
    }
}

// Tries the states in order: an empty slot opens the screen for adding goods, a sold one pays out,
// and one still on sale opens its update window. The first match ends the call.
void MarketScreen::ClickOwnSlot(MarketSlotView& view, const std::shared_ptr<UserMarketSlot>& slot)
{
    WindowsController* windows = Game::Windows();
    if (slot->IsEmpty()) {
        if (windows != nullptr) {
            WindowsControllerExtension::OpenMarketAddScreen(*windows, slot);
        }
        return;
    }
    if (slot->CanGetReward()) {
        // Read before GetReward, so the coins that fly out match the price the slot had when
        // tapped.
        const int coins = slot->Cost;
        if (slot->GetReward()) {
            if (DropController* drops = DropController::Instance()) {
                drops->DropItems(ItemCount(MarketCoins(), coins), view.GetGameObject().GetTransform().Position());
            }
        }
        // Runs whether or not GetReward succeeded, so the cell shows the slot's state as it is
        // now.
        view.Refresh();
        return;
    }
    if (slot->IsSelling() && windows != nullptr) {
        WindowsControllerExtension::OpenMarketUpdateSlotWindow(*windows, slot);
    }
}

// Buys a neighbour's goods. The checks run before the button is locked, so each early return
// leaves it usable.
void MarketScreen::BuySlot(MarketSlotView& view, const std::shared_ptr<UserMarketSlot>& slot)
{
    const engine::Vector3 from = view.GetGameObject().GetTransform().Position();
    const std::shared_ptr<Item> goods = slot->ItemCount ? slot->ItemCount->GetItem() : nullptr;
    // Goods above the player's level can't be bought: at level 9, goods with NeedLevel 10 end the
    // tap here. Past this test slot->ItemCount is known to be set, which the uses of it below rely
    // on.
    if (goods == nullptr || (Game::User != nullptr && Game::User->Level != nullptr && Game::User->Level->Id < goods->NeedLevel)) {
        return;
    }
    if (Game::Checks != nullptr && !Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(*slot->ItemCount)) {
        return;
    }
    if (CurrentMarket == nullptr) {
        return;
    }
    // The answer can come after the cell is gone, so the callbacks hold a handle and test it
    // instead of keeping the reference.
    engine::Handle<MarketSlotView> button(&view);
    // Locked until the answer arrives, so a second tap can't send the same purchase again.
    if (BasicButton* pressed = view.slotButton.Get()) {
        pressed->SetLock(true, false, false);
    }
    // The button is unlocked whatever the answer: a refused purchase leaves the goods on offer to try again.
    auto unlock = [button] {
        if (MarketSlotView* alive = button.Get(); alive != nullptr && alive->slotButton) {
            alive->slotButton->SetLock(false, true, false);
        }
    };
    // A copy taken before the purchase, so the drop shows what was bought even if the slot has
    // changed by the time the answer comes.
    const ItemCount bought = slot->ItemCount->Clone();
    // The goods fly out on success alone, from the position noted at the tap; both outcomes end in
    // unlock.
    CurrentMarket->BuyItems(*slot).Done(_alive.Wrap([from, bought, unlock] {
        if (DropController* drops = DropController::Instance()) {
            drops->DropItems(bought, from);
        }
        unlock();
    }),
        _alive.Wrap([unlock](const std::exception_ptr&) { unlock(); }));
}

// Called from the extra cell on a confirmed second tap. If the market refuses the slot, the pages
// stay as they are.
void MarketScreen::AddSlot()
{
    if (CurrentMarket == nullptr || !CurrentMarket->AddSlot()) {
        return;
    }
    Refresh(CurrentUserData, true);
    // One more slot can mean one more page, so the arrows are updated again: with 8 to a page, 15
    // slots and the extra cell fill two pages, while 16 slots need a third.
    if (engine::PageScroller* pages = content.Get()) {
        pages->UpdateButtons();
    }
}

// Leaves for the farm or the zoo of the player shown.
void MarketScreen::GoToOwner(bool zoo)
{
    if (CurrentUserData == nullptr) {
        return;
    }
    // Kept in a local share because the owner is still needed after Close.
    const std::shared_ptr<UserData> owner = CurrentUserData;
    Close();
    if (Game* game = Game::Instance()) {
        (zoo ? game->GoToUserZoo(owner.get()) : game->GoToUserFarm(owner.get())).Done();
    }
}

// Refuses while a market is loading, so callers that must close after a load call EndLoading
// first. The market is unloaded before the base class closes the window.
void MarketScreen::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    if (CurrentUserData != nullptr) {
        CurrentUserData->UnloadMarket();
    }
    AbstractWindow::Close();
}

// Ends slot updates from the market shown; the next OnMarketLoaded subscribes anew.
void MarketScreen::StopListening() { _slotUpdates.Dispose(); }

void MarketScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundMarketOpen();
    }
}

void MarketScreen::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundShopHide();
    }
}

// The slot subscription is kept apart from _subscriptions, since it changes with each player, and
// so it is dropped separately. Both go before the base class finishes.
void MarketScreen::OnDestroy()
{
    StopListening();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
