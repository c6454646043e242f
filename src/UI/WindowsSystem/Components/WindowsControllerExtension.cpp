/*
 * Turns a request such as "show this storage" or "buy this slot" into one open window, either
 * through the window class's own Of or through ScreenChange with an initialiser that passes the
 * arguments. No state is kept here: the window stack and the flag that blocks new windows belong
 * to the controller. Map objects, offers and quests that arrive as plain references are traded for
 * their owning shared pointer before a window may keep them, and without an owner the open is
 * dropped or falls back. The connection error, the naming flow and the orders board finish in
 * promise callbacks, which look live objects up again instead of trusting earlier pointers.
 */
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectFishSlotsContainer.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/Delivery/DeliveryChooseItemWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseResultWindow.h"
#include "UI/Screens/Delivery/DeliveryChooseWindow.h"
#include "UI/Screens/Delivery/DeliveryRestWindow.h"
#include "UI/Screens/EntityStars/EntityStarsWindow.h"
#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"
#include "UI/Screens/ProcessEnergy/ProcessEnergyWindow.h"
#include "UI/Screens/Museum/MuseumScreen.h"
#include "UI/Screens/RepairWindow/RepairWindow.h"
#include "UI/Screens/Quests/QuestRewardScreen.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/BuyEnergyDynamiteWindow.h"
#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"
#include "User/GameChecks.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/InfoImageScreen.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/Market/MarketAddScreen.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/Screens/Market/MarketUpdateSlotWindow.h"
#include "UI/Screens/Offers/OfferBeagleWindow.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertOfferWindow.h"
#include "UI/Screens/ResourcesAlertWindow/ResourcesAlertWindow.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/Storage/BoostUpgradeScreen.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Storage/StorageWindow.h"
#include "UI/Screens/Teletype/TeletypeWindow.h"
#include "UI/Screens/Story/LockerScreen.h"
#include "UI/Screens/Story/StoryNotAvailableScreen.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/Production/UserMapObjectFishSlot.h"
#include "User/Map/UserMapObjectStorage.h"
#include "User/Offers/UserOfferBeagle.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

#include <utility>
#include <exception>
#include <memory>
#include <set>
#include <vector>

// Works in two stages: the forced close-all empties the stack, and only when its promise resolves
// does ShowConnectionError open the dialog. Opened earlier, the dialog would itself be on the
// stack that is being closed.
void WindowsControllerExtension::OpenConnectionErrorWindow(
    std::optional<std::string> key, std::function<void()> callback)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[OpenConnectionErrorWindow] no window controller to show it");
        return;
    }
    // The close-all may resolve much later than this call, so the callback holds a handle and not
    // the raw pointer. If the controller has gone by then, no dialog is shown and `callback` does
    // not run.
    engine::Handle<WindowsController> controller(windows);
    // Forced: a window that cannot close (a tutorial's) would otherwise hold the error back for good.
    windows->CloseAllScreensPromise("OpenConnectionErrorWindow", true)
        .Done([controller, key = key.value_or("serverNotAvailable"), callback = std::move(callback)]() mutable {
            if (WindowsController* alive = controller.Get()) {
                ShowConnectionError(*alive, key, std::move(callback));
            }
        });
}

// Expects a `callback` that can be called: the button invokes it without a check, and an empty
// std::function would throw.
void WindowsControllerExtension::ShowConnectionError(
    WindowsController& windows, const std::string& key, std::function<void()> callback)
{
    // The key is appended to no text here; prefix and key go to InfoScreen separately, and the
    // same key is logged below.
    InfoScreen* screen = InfoScreen::Of("error_", key, false, true, true);
    if (screen == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[OpenConnectionErrorWindow] the window did not open");
        // Leaving here keeps NewWindowsCreationAvailable as it was, so a dialog that did not open
        // does not leave the other windows blocked.
        return;
    }
    // The button's handler is stored in the window itself, so it refers to the window by handle
    // and copes with a click that arrives once the window is gone.
    engine::Handle<InfoScreen> window(screen);
    screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok"), [window, callback] {
        if (InfoScreen* alive = window.Get()) {
            // CanClose is false from the moment the dialog is set up, so it has to be lifted
            // before Close is called.
            alive->CanClose.SetValue(true);
            alive->Close();
        }
        // Runs after the close, and also when the window was already gone, so the caller's
        // recovery does not depend on the dialog still being alive.
        callback();
    });
    screen->SetAdditionalLogParams({{"key", engine::json::Value(key)}});
    // Together with the back-key flag below, this leaves the "ok" button as the way out that this
    // method provides: its handler sets CanClose back to true.
    screen->CanClose.SetValue(false);
    screen->CanCloseByBackButton = false;
    // Set last, once the dialog is known to be open. Nothing in this method or in the button's
    // handler sets it back to true, so that is left to `callback`; until then ScreenChange refuses
    // everything but InfoScreen.
    windows.NewWindowsCreationAvailable = false;
}

void WindowsControllerExtension::OpenShopScreen(WindowsController& wnd, const ShopItemEntity* shopItem)
{
    ShopScreen::Of(wnd, shopItem);
}

void WindowsControllerExtension::OpenSiloShedScreen(
    WindowsController& wnd, const UserMapObjectStorage& storage, const LogParams& addLogParams)
{
    // The window follows the map object while it is open, so it keeps the owner's pointer.
    auto owned = std::const_pointer_cast<UserMapObject>(storage.weak_from_this().lock());
    // Both casts pass null through, so a storage that no shared pointer owns, or whose owner has
    // released it, ends here without a window.
    if (auto shared = std::dynamic_pointer_cast<UserMapObjectStorage>(owned)) {
        StorageWindow::Of(wnd, shared, addLogParams);
    }
}

// The storage-full event depends only on `byNotEnough` and a live EventController. It is sent
// before the owner is looked up, so listeners hear it even when no window follows.
void WindowsControllerExtension::OpenSiloShedUpgradeScreen(
    WindowsController& wnd, const UserMapObjectStorage& storage, bool byNotEnough, const LogParams& addLogParams)
{
    if (byNotEnough && EventController::Instance() != nullptr) {
        // A storage without its static entity is reported with id 0.
        EventController::TriggerEvent(MapEvents::UserMapStorageFull(storage.Entity != nullptr ? storage.Entity->Id : 0));
    }
    auto owned = std::const_pointer_cast<UserMapObject>(storage.weak_from_this().lock());
    if (auto shared = std::dynamic_pointer_cast<UserMapObjectStorage>(owned)) {
        StorageUpgradeWindow::Of(wnd, shared, byNotEnough, addLogParams);
    }
}

void WindowsControllerExtension::OpenBoostUpgradeScreen(WindowsController& wnd, MapObjectSpeedupHouse& house)
{
    BoostUpgradeScreen::Of(wnd, house);
}

void WindowsControllerExtension::OpenBuyExpansionWindow(WindowsController& wnd, MapHomeExpansion& expansion)
{
    BuyExpansionNewWindow::Of(wnd, expansion);
}

// A container without a slot model opens nothing.
void WindowsControllerExtension::OpenBuyFishSlotWindow(WindowsController& wnd, MapObjectFishSlotsContainer& container)
{
    UserMapObjectFishSlot* slots = container.UserFishSlots();
    if (slots == nullptr) {
        return;
    }
    // The container may be rebuilt while the window is open: the model is held weakly.
    std::weak_ptr<UserMapObject> model = slots->weak_from_this();
    // The price is read once, when the window opens, while the purchase goes to the model as it is
    // at the click. The callback returns BuySlot's own result, or false when the model no longer
    // exists.
    BuyExpansionNewWindow::OfFishSlot(wnd, slots->GetNextSlotPrice(), [model] {
        auto fishSlots = std::dynamic_pointer_cast<UserMapObjectFishSlot>(model.lock());
        return fishSlots != nullptr && fishSlots->BuySlot();
    });
}

void WindowsControllerExtension::OpenImageInfoWindow(WindowsController& wnd, const std::string& title,
    const std::string& main, const std::optional<std::string>& imagePath, std::function<void()> OnClick,
    engine::GameObject* buttonInstance)
{
    // The initialiser borrows the parameters by reference and moves OnClick out, so it relies on
    // being run once and before this method returns. The top window is minimised by ScreenChange's
    // default.
    wnd.ScreenChange<InfoImageScreen>(false, [&](InfoImageScreen& window) {
        window.Init(title, main, imagePath, std::move(OnClick), buttonInstance);
    });
}

void WindowsControllerExtension::OpenTeletypeWindow(WindowsController& wnd, bool afterReload)
{
    TeletypeWindow::Of(wnd, afterReload);
}

void WindowsControllerExtension::OpenEntityStarsWindow(WindowsController& wnd, const UserMapObject& obj)
{
    // The window keeps the building it shows; one no shared pointer holds has no stars to show.
    std::shared_ptr<UserMapObject> held = std::const_pointer_cast<UserMapObject>(obj.weak_from_this().lock());
    if (held != nullptr) {
        EntityStarsWindow::Of(wnd, std::move(held));
    }
}

void WindowsControllerExtension::OpenDeliveryRestWindow(WindowsController& wnd)
{
    DeliveryRestWindow::Of(wnd);
}

AbstractWindow* WindowsControllerExtension::OpenDeliveryChooseWindow(WindowsController& wnd, MapObjectDeliveryCar& car)
{
    return DeliveryChooseWindow::Of(wnd, car);
}

AbstractWindow* WindowsControllerExtension::OpenDeliveryChooseItemWindow(WindowsController& wnd, MapObjectDeliveryCar& car)
{
    return DeliveryChooseItemWindow::Of(wnd, car);
}

AbstractWindow* WindowsControllerExtension::OpenDeliveryChooseResultWindow(WindowsController& wnd, MapObjectDeliveryCar& car)
{
    return DeliveryChooseResultWindow::Of(wnd, car);
}

AbstractWindow* WindowsControllerExtension::OpenOfferBeagleWindow(
    WindowsController& wnd, const UserOfferBeagle& offer, const LogParams& addLogParams)
{
    // The window keeps the offer it sells; one no shared pointer holds cannot be sold.
    auto held = std::const_pointer_cast<UserOfferBeagle>(
        std::static_pointer_cast<const UserOfferBeagle>(offer.weak_from_this().lock()));
    // The caller gets null both for an offer without an owner and for a refused window, and cannot
    // tell the two apart.
    return held != nullptr ? OfferBeagleWindow::Of(wnd, std::move(held), addLogParams) : nullptr;
}

AbstractWindow* WindowsControllerExtension::OpenOfferWindow(
    WindowsController& wnd, const std::string& className, const LogParams& addLogParams)
{
    return OpenRegistered(wnd, className, Others::Kept, addLogParams);
}

// Tries three flows in a fixed order: customising when the game checks ask for it, then the choice
// window for a user who has a character, and last the bare name prompt. The first that applies
// ends the method.
void WindowsControllerExtension::ShowRenameWindow(WindowsController& wnd)
{
    if (Game::Checks != nullptr && Game::Checks->NeedChooseCustomizeWindow()) {
        CustomizeCharacterWindow::Of(wnd);
        return;
    }
    const UserCharacter* character = Game::User != nullptr ? Game::User->Character.get() : nullptr;
    if (character != nullptr && character->HaveCharacter()) {
        // Nothing waits for the choice: Done is called without handlers, so its outcome is not
        // used here.
        CharacterChooseWindow::Of(&wnd, true, true, true).Done();
        return;
    }
    // No character yet: only the name is asked for.
    CharacterLoader::LoadCurrentGender(nullptr)
        .Then([](const engine::Handle<engine::GameObject>& avatar) {
            // Returning the window's promise chains it, so the Done below receives the entered
            // name and not the avatar. A failure in either step reaches the empty error handler
            // and no name is saved.
            return ChooseNameWindow::Of("choose_character_name", "", avatar, false, false);
        })
        .Done(
            [](const std::string& name) {
                // The user is read again when the name arrives, because the one present when the
                // window opened may have been replaced or dropped meanwhile.
                if (UserData* user = Game::User.get()) {
                    user->SetFirstName(name);
                    // The entered name stands for the whole name, so an old last name must be
                    // cleared before the save or it would be stored beside the new one.
                    user->LastName.clear();
                    user->SaveUserNameAndAvatar();
                }
            },
            [](const std::exception_ptr&) {});
}

void WindowsControllerExtension::OpenDebug(WindowsController& wnd)
{
    wnd.ScreenChange<DeliveryRestWindow>(false, [](DeliveryRestWindow& window) { window.Init(); }, true);
}

AbstractWindow* WindowsControllerExtension::OpenQuestsScreen(WindowsController& wnd)
{
    return QuestsScreen::Of(wnd);
}

AbstractWindow* WindowsControllerExtension::OpenQuestInfo(WindowsController& wnd, const UserQuestAbstract& quest)
{
    // The screen keeps the quest it shows; one no shared pointer holds gets the list.
    std::shared_ptr<UserQuestAbstract> held = std::const_pointer_cast<UserQuestAbstract>(quest.weak_from_this().lock());
    return held != nullptr ? QuestsScreen::OfQuestInfo(wnd, std::move(held)) : QuestsScreen::Of(wnd);
}

void WindowsControllerExtension::OpenLockerScreen(WindowsController& wnd, MapObject& obj)
{
    // With every other window closed there is no top window left to minimise, hence the false for
    // the last flag. `obj` is borrowed, so the initialiser has to run within this call.
    wnd.ScreenChange<LockerScreen>(true, [&obj](LockerScreen& screen) { screen.Init(obj); }, false);
}

engine::Promise<void> WindowsControllerExtension::OpenRepairWindow(WindowsController& wnd, MapObject& obj)
{
    RepairWindow* window = wnd.ScreenChange<RepairWindow>(true, [&obj](RepairWindow& shown) { shown.Init(obj); }, false);
    return window != nullptr ? window->RepairClosePromise() : engine::Promise<void>::Resolved();
}

void WindowsControllerExtension::OpenMuseumScreen(
    WindowsController& wnd, std::shared_ptr<UserMuseum> museum, bool fromHud, int bookmarkId, int collectionId)
{
    // The initialiser captures by value and so holds its own share of the museum, unlike the ones
    // that borrow a map object by reference.
    wnd.ScreenChange<MuseumScreen>(true, [museum = std::move(museum), fromHud, bookmarkId, collectionId](MuseumScreen& screen) {
        screen.Init(museum, MuseumTabs::FromCollectionItemsHud{fromHud, bookmarkId, collectionId});
    }, false);
}

void WindowsControllerExtension::OpenNotAvailableStoryWindow(WindowsController& wnd, std::function<void()> onClick)
{
    wnd.ScreenChange<StoryNotAvailableScreen>(
        true, [&onClick](StoryNotAvailableScreen& screen) { screen.Init(std::move(onClick)); }, false);
}

void WindowsControllerExtension::OpenQuestRewardScreen(
    WindowsController& wnd, const UserQuestAbstract& quest, std::function<void()> onClose)
{
    // A refused screen must not hold the quest back: it completes at once.
    if (QuestRewardScreen::Of(wnd, quest, onClose) == nullptr && onClose) {
        // `onClose` was passed above without std::move because it is still needed here when the
        // screen is refused.
        onClose();
    }
}

void WindowsControllerExtension::OpenProcessEnergy(WindowsController& wnd)
{
    ProcessEnergyWindow::Of(wnd);
}

// The window is given a shared pointer, so the boost is looked up by its id in the static items
// and the reference itself is not kept; the pointer is null when the static data is not loaded.
// `forest` goes over as a plain pointer, so the caller must keep it alive for as long as the
// window uses it.
AbstractWindow* WindowsControllerExtension::OpenBuyForestBoost(WindowsController& /*wnd*/, const Item& boost,
    IForestGameData& forest, std::function<void()> onBuyCallback)
{
    auto held = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(boost.Id) : nullptr;
    return BuyEnergyDynamiteWindow::OfForest(std::move(held), &forest, std::move(onBuyCallback));
}

namespace {

// The first running feed offer that sells the one missing item; none for more items than one.
std::shared_ptr<UserOfferBuyAnimalFood> FoodOfferWith(const std::vector<ItemCount>& items)
{
    // An empty list and a list of two or more both give null here, and the regular alert is used.
    // The number of different entries decides, not the amount asked for: one entry asking for 5 of
    // an item still qualifies.
    const std::shared_ptr<Item> item = items.size() == 1 ? items.front().GetItem() : nullptr;
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (item == nullptr || offers == nullptr) {
        return nullptr;
    }
    for (std::shared_ptr<UserOfferBuyAnimalFood> offer : offers->GetAllByType<UserOfferBuyAnimalFood>()) {
        // The first match in the order GetAllByType returns wins; later offers with the same item
        // are not compared.
        if (offer != nullptr && offer->IsAvailable() && offer->HasItem(*item)) {
            return offer;
        }
    }
    return nullptr;
}

} // namespace

AbstractWindow* WindowsControllerExtension::OpenResourcesAlertWindow(WindowsController& wnd,
    const std::vector<ItemCount>& items, std::function<void()> onBuy, std::function<void()> onCancel,
    bool closeAllOther, bool needCloseWindow)
{
    std::shared_ptr<UserOfferBuyAnimalFood> food = FoodOfferWith(items);
    if (food != nullptr) {
        // A food offer is found only for a list of exactly one entry, so items.front() exists
        // here.
        return ResourcesAlertOfferWindow::Of(
            &wnd, std::move(food), items.front(), std::move(onBuy), std::move(onCancel), closeAllOther, needCloseWindow);
    }
    return ResourcesAlertWindow::Of(&wnd, items, std::move(onBuy), std::move(onCancel), closeAllOther, needCloseWindow);
}

AbstractWindow* WindowsControllerExtension::OpenRegistered(
    WindowsController& wnd, const std::string& className, Others others, const LogParams& addLogParams)
{
    // The three choices become ScreenChange's two flags: Closed gives true and false, Minimised
    // gives false and true, Kept gives false and false. The last argument keeps these windows
    // refused while new windows are blocked.
    return wnd.ScreenChange(className, RegisteredWindow::AttacherFor(className), nullptr, others == Others::Closed,
        others == Others::Minimised, addLogParams, false);
}

namespace {

// Without a user or car orders the list is empty, so both loops that use it simply do nothing.
std::vector<std::shared_ptr<UserCarOrder>> BoardOrdersWithTokens()
{
    return Game::User != nullptr && Game::User->CarOrders != nullptr ? Game::User->CarOrders->getAllWithFPTokens()
                                                                     : std::vector<std::shared_ptr<UserCarOrder>>{};
}

} // namespace

// Finds the new token orders by comparing the board before and after the request. If orders 4 and
// 7 had tokens before and 4, 7 and 9 have them after, only 9 gets a flying token.
void WindowsControllerExtension::OpenBoardOrdersScreen(WindowsController& wnd)
{
    // The snapshot must be taken before the request goes out, or the freshly made orders would
    // already count as known.
    std::set<int> withTokens;
    for (const auto& order : BoardOrdersWithTokens()) {
        withTokens.insert(order->Id);
    }
    engine::Handle<WindowsController> windows(&wnd);
    // The response itself is ignored; what matters is the order list once it has arrived. When the
    // request fails, the empty Catch ends the chain and the board does not open.
    UserOfferFarmerPass::tryToGenerateFPOrders(UserOfferFarmerPass::ORDER_CAR_2)
        .Then([windows, withTokens](const std::shared_ptr<BaseApiResponse>&) {
            OrdersBoardWindow::NewItems newItems;
            const std::shared_ptr<Item> token =
                Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->FPToken() : nullptr;
            for (const auto& order : BoardOrdersWithTokens()) {
                // Without the token item no order is marked as new, but the board below still
                // opens.
                if (token != nullptr && !withTokens.contains(order->Id)) {
                    newItems.emplace(order->Id, ItemCount(token->Id, 1));
                }
            }
            // The controller may have been destroyed while the request was running, so the handle
            // is tested before it is used.
            if (windows) {
                OrdersBoardWindow::Of(*windows, std::move(newItems), true);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// Players and target already come as shared pointers, so they are moved straight on and need none
// of the owner lookup that storages and quests go through.
void WindowsControllerExtension::OpenMarketScreen(WindowsController& wnd, std::vector<std::shared_ptr<UserData>> players,
    std::shared_ptr<UserData> target, bool fromTeletype)
{
    MarketScreen::Of(wnd, std::move(players), std::move(target), fromTeletype);
}

void WindowsControllerExtension::OpenMarketAddScreen(WindowsController& wnd, std::shared_ptr<UserMarketSlot> slot)
{
    MarketAddScreen::Of(wnd, std::move(slot));
}

void WindowsControllerExtension::OpenMarketUpdateSlotWindow(WindowsController& wnd, const std::shared_ptr<UserMarketSlot>& slot)
{
    MarketUpdateSlotWindow::Of(wnd, slot);
}
