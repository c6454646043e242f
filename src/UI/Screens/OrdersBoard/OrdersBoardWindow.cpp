/*
 * Runs the car-orders board: it lays the sorted orders on the cards, keeps one card selected and
 * draws that order in the side panel, where it can be sent, deleted or sped up. Selection ties
 * this together: a card turning active leads to Select, which resets the panel's timers and picks
 * a layout, and a timer tick calls Select again when the order has changed state. Sending works
 * through handles, since an advert, a purchase or the car's reward may outlast the window.
 * Farmer-pass tokens fly to new orders under an input lock, which ends with the last flight or the
 * window.
 */
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectOrdersBoardCar.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Platform/Mobile/Advertising/NativeAdWrapper.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/CarOrders/CarOrderSource.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Items/SkinItem.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButtonLongClickDisable.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/FillButtonSlider.h"
#include "UI/DropController.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"
#include "UI/Screens/OrdersBoard/OrderItemView.h"
#include "UI/Utils/TimerTitlePanel.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserSkin.h"
#include "User/Offers/UserOfferMoneyBox.h"
#include "User/Offers/UserOfferVipSN.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

// Half of BoardSecond: the two panel timers tick twice a second, and their handlers skip a tick
// whose remaining time is unchanged.
constexpr float BoardPanelPeriod = 0.5f;
constexpr float BoardSecond = 1.0f;
constexpr float BoardFlightDelay = 1.0f;
// Longer than BoardFlightDelay, so the free-car icon is still up when the tokens leave it: they
// start after 1 second, and the icon is told to hide after 3.
constexpr float BoardFreeCarIconTime = 3.0f;
constexpr float BoardFPRevertTime = 3.0f;
constexpr std::int64_t BoardCarHalfTrip = 5;
// Init finds the item for sale by this source and OnFPBought generates the orders with it, so both
// have to use the same value.
constexpr int BoardFPCarSource = 3;
// The limit is inclusive: with 7 filled cards the advert may still show, with 8 it is hidden.
constexpr int BoardMaxOrdersWithNativeAd = 7;

// This helper and the ones below skip an empty handle, so the drawing methods can name each part
// without asking whether the template has it.
void ShowBoardNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

template <typename T>
void ShowBoardPart(const engine::Handle<T>& part, bool shown)
{
    if (part) {
        part->GetGameObject().SetActive(shown);
    }
}

void SetBoardText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (text) {
        text->SetText(value);
    }
}

void SetBoardButtonText(const engine::Handle<ButtonText>& button, const std::string& value)
{
    if (button) {
        button->SetText(value);
    }
}

std::string BoardLocalize(std::string_view key) { return Utils::Localize(key); }

engine::Vector3 BoardWorldPoint(const engine::GameObject& node) { return node.GetTransform().Position(); }

void RebuildBoardLayout(engine::GameObject& node)
{
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(node));
}

// A one-shot delay that ignores the game's time scale. The link ties it to an owner's life token,
// so an action that captures a raw this is dropped together with its owner.
engine::Sequence BoardDelay(float seconds, std::function<void()> action, std::weak_ptr<const void> link)
{
    return engine::Sequence::Create()
        .AppendInterval(seconds)
        .AppendCallback(std::move(action))
        .SetUnscaled()
        .SetLink(std::move(link));
}

// A price button wears the picture of the item it is paid in.
void ShowPriceItem(const engine::Handle<ButtonTextIcon>& button, const std::shared_ptr<Item>& item)
{
    if (button && button->Icon() != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
}

// Null when the HUD, its content or the icon is absent. Callers take that as nothing to show, and
// FlyToken as nowhere to start from.
FpTokenDisplay* FreeCarIcon()
{
    HUD* hud = Game::HUD.Get();
    return hud != nullptr && hud->Content ? hud->Content->FPFreeCar.Get() : nullptr;
}

} // namespace

std::optional<engine::Promise<void>> OrdersBoardWindow::Of(std::optional<NewItems> newItems, bool closeAllOthers)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(newItems), closeAllOthers) : std::nullopt;
}

// Gives the close promise of the opened board, or nullopt when no window was opened, so a caller
// can tell a refusal from a board that is still open.
std::optional<engine::Promise<void>> OrdersBoardWindow::Of(
    WindowsController& windows, std::optional<NewItems> newItems, bool closeAllOthers)
{
    // The callback takes newItems by reference and moves it out, so it has to run before
    // ScreenChange returns; the parameter does not live longer than this call.
    OrdersBoardWindow* window = windows.ScreenChange<OrdersBoardWindow>(
        closeAllOthers, [&newItems](OrdersBoardWindow& board) { board.Init(std::move(newItems)); });
    return window != nullptr ? std::optional(window->ClosePromise()) : std::nullopt;
}

// Prepares the window's data, then draws it, and the order counts. The new items and the tutorial
// flag are set before RefreshOrders reads them, the offers before CheckOffers, and SelectElement
// needs cards that already hold their orders.
void OrdersBoardWindow::Init(std::optional<NewItems> items)
{
    newItems = std::move(items);
    const std::shared_ptr<Item> fpCarItem = UserOfferFarmerPass::getOrderItemBySource(BoardFPCarSource);
    // Stays null without the car item, the user or the shop. CheckOffers then keeps the purchase
    // panel hidden, and the buy handlers return early.
    fpShopItem = fpCarItem != nullptr && Game::User != nullptr && Game::User->Shop != nullptr
        ? Game::User->Shop->ShopItem(*fpCarItem, true)
        : nullptr;
    userOfferVipSN = OffersController::getOfferVipSN();
    userOfferFarmerPass = UserOfferFarmerPass::getOfferFarmerPass();
    needShowVipSNContainer = userOfferVipSN != nullptr;
    // The purchase is offered when tokens are drawn at all, a pass exists, its count of free car
    // orders is 0 and it raises no alarm for the board. The null test has to come before the two
    // calls on the pass.
    needShowFPContainer = OffersController::NeedToDrawFPTokens() && userOfferFarmerPass != nullptr
        && userOfferFarmerPass->getFreeCarOrdersCount() == 0 && !userOfferFarmerPass->isAlarmNeededObjectBoard(true);
    isFpTutor = TutorFarmerPass::isFPMapTutor;
    Initialize();
    RefreshOrders(true);
    SelectElement();
    CheckOffers();
    if (BtnFPBuy) {
        _buttons.Add(BtnFPBuy->onClick().Subscribe([this](engine::Unit) { OnFPBuyClick(); }));
    }
    if (BtnFPOk) {
        _buttons.Add(BtnFPOk->onClick().Subscribe([this](engine::Unit) { OnFPOkClick(); }));
    }
    if (BtnVip) {
        _buttons.Add(BtnVip->onClick().Subscribe([this](engine::Unit) {
            // Copied before Close, which may take the window and its member away while the offer
            // is still needed on the last line.
            std::shared_ptr<UserOfferVipSN> offer = userOfferVipSN;
            Close();
            OffersController::setClickOnOffer(offer.get(), false, true, false);
        }));
    }
    if (buttonInfo) {
        _buttons.Add(buttonInfo->onClick().Subscribe([this](engine::Unit) {
            if (Controller) {
                OrderBoardInfoScreen::Of(*Controller);
            }
        }));
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // A finished drop may bring the items an order was short of. Just the ticks are updated,
        // so the selection and the cards' handlers stay as they are.
        _dropFinished = Game::User->Items->OnDropFinishEvent.Subscribe([this](const ItemCount&) { RefreshVisualOrders(); });
    }
}

// Does the work that is needed once per window. The flag keeps a second Init from wiring the
// panel's buttons again, which would make one click on send or delete act twice.
void OrdersBoardWindow::Initialize()
{
    if (initialized) {
        return;
    }
    initialized = true;
    ShowBoardNode(activeContent, !isFpTutor);
    ShowBoardNode(tutorPanel, isFpTutor);
    if (isFpTutor) {
        SetBoardText(tutorText, BoardLocalize("tutor_select_order"));
    }
    SetBoardText(waitText, BoardLocalize("orders_board_disable_title"));
    SetBoardText(descriptionText, BoardLocalize("orders_board_disable_desc"));
    SetBoardText(speedUpText, BoardLocalize("get_it_now"));
    SetBoardText(speedUpAdText, BoardLocalize("orders_ad_get_now"));
    SetBoardButtonText(sendAdvertOrderButton, BoardLocalize("watch"));
    // Worded, so that it cannot be taken for the window's close cross.
    if (deleteOrderButton) {
        WindowLayout::SetText(WindowLayout::TextAt(deleteOrderButton->GetGameObject(), "text"), BoardLocalize("delete"));
    }
    const std::shared_ptr<Entity> board =
        Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get("CarOrders") : nullptr;
    if (board != nullptr) {
        SetBoardText(windowName, board->Name());
    }
    // Both panels start hidden. Select later shows the one that suits the chosen order, or neither
    // for an empty card.
    ShowBoardNode(activePanel, false);
    ShowBoardNode(inactivePanel, false);
    // The car is taken from the home map. On another map the handle stays empty, and OrderToSend
    // then refuses each send. This step comes before the fills and the skin title, since both read
    // the car.
    if (auto* home = dynamic_cast<MapHome*>(Game::Map())) {
        car = home->OrdersCar;
    }
    SetupSendFills();
    WireButtons();
    ShowBoardPart(speedUpAdText, false);
    _wasSpeedUpButtonShowed = false;
    DrawSpeedUpCurrency();
    DrawSkinTitle();
}

// The speed-up is paid in the premium currency: its button wears that item's picture.
void OrdersBoardWindow::DrawSpeedUpCurrency()
{
    ShowPriceItem(speedUpButton,
        Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr);
}

// Both fills follow the car's trip, so no order goes while the car is away.
void OrdersBoardWindow::SetupSendFills()
{
    MapObjectOrdersBoardCar* trip = car.Get();
    for (FillButtonSlider* fill : {sendOrdersFill.Get(), sendAdvertOrdersFill.Get()}) {
        if (fill == nullptr) {
            continue;
        }
        if (trip == nullptr) {
            // With no car there is no trip to follow, so the fill is complete at once.
            fill->SetValueNormalized(1);
            continue;
        }
        fill->SetAnimationHalfWaitForPromise(trip->LastAnimationStartTime, trip->LastAnimationSecondHalfStartTime,
            BoardCarHalfTrip, trip->OnSecondHalfStartMove);
    }
}

void OrdersBoardWindow::WireButtons()
{
    if (deleteOrderButton) {
        _buttons.Add(deleteOrderButton->onClick().Subscribe([this](engine::Unit) { OnDeleteClick(); }));
    }
    if (sendOrderButton) {
        _buttons.Add(sendOrderButton->onClick().Subscribe([this](engine::Unit) { OnSendClick(); }));
    }
    if (sendAdvertOrderButton) {
        _buttons.Add(sendAdvertOrderButton->onClick().Subscribe([this](engine::Unit) { OnSendAdvertClick(); }));
    }
    if (speedUpButton) {
        // This handler is set on the button itself and not subscribed like its neighbours, so it
        // leaves nothing in _buttons to dispose.
        speedUpButton->SetOnDoubleClick([this] { OnSpeedUpClick(); });
    }
    if (speedUpAdButton) {
        _buttons.Add(speedUpAdButton->onClick().Subscribe([this](engine::Unit) { OnSpeedUpAdvertClick(); }));
    }
}

// Null for an index outside the list as well as for a card that no longer exists, so one test by
// the caller covers both.
BoardOrderView* OrdersBoardWindow::GetBoardOrderView(int index) const
{
    return index >= 0 && index < GetBoardOrderViewCount() ? orderRewardsViews[index].Get() : nullptr;
}

// Refills the cards from the player's sorted orders and renews their selection handlers. Cards
// beyond the last order get null: with 9 cards and 6 orders, cards 6 to 8 are empty. `onInit` is
// true for the window's first fill, which also checks for time-limited orders near their end.
void OrdersBoardWindow::RefreshOrders(bool onInit)
{
    std::vector<std::shared_ptr<UserCarOrder>> orders;
    // The tutorial puts a single made-up order on the first card and leaves the player's own
    // orders out.
    if (isFpTutor) {
        orders.push_back(UserCarOrder::getFakeFPUserOrder());
    } else if (Game::User != nullptr && Game::User->CarOrders != nullptr) {
        orders = Game::User->CarOrders->GetOrdersSorted();
    }
    // The old handlers go before any card is filled again. Otherwise each refresh would add one
    // more handler per card, and the old ones would react to changes made while refilling.
    sub.Clear();
    const bool withNewItems = newItems && !newItems->empty();
    for (int i = 0; i < GetBoardOrderViewCount(); ++i) {
        BoardOrderView* card = orderRewardsViews[i].Get();
        if (card == nullptr) {
            continue;
        }
        std::shared_ptr<UserCarOrder> order = i < static_cast<int>(orders.size()) ? orders[i] : nullptr;
        bool showFP = true;
        if (withNewItems && order != nullptr && newItems->contains(order->Id)) {
            // The card starts without its token, which is still to fly in. EndFlight turns showFP
            // on again and redraws the card, whether the flight lands or fails.
            FlyToken(*card, newItems->at(order->Id));
            showFP = false;
        }
        card->Init(order, showFP, onInit);
        engine::Handle<BoardOrderView> selected(card);
        // The first value is skipped because it is the card's present state and not a new choice.
        // Switching off the other cards fires their handlers too, but with false, so those return
        // at the first test.
        sub.Add(card->Active.SubscribeSkipFirst([this, selected, i](bool active) {
            if (!active || !selected) {
                return;
            }
            for (const auto& other : orderRewardsViews) {
                if (other && other.Get() != selected.Get()) {
                    other->Active.SetValue(false);
                }
            }
            Select(selected.Get());
            // The index is shared by all boards and not kept per window, so a board opened later
            // can start on the same card. CarSend sets it back to -1 once an order has gone.
            _lastSelectedOrder = i;
        }));
        if (onInit) {
            card->CheckTimeOrder();
        }
    }
    if (withNewItems) {
        ShowFreeCarIcon(true);
    }
    // A refresh within the 3 seconds starts the countdown anew. Without the kill, the older delay
    // would hide the icon too early for the new tokens.
    timeout.Kill();
    timeout = BoardDelay(BoardFreeCarIconTime, [] {
        if (FpTokenDisplay* icon = FreeCarIcon(); icon != nullptr && icon->anim) {
            icon->anim->SetBool("show", false);
        }
    }, LifeToken());
    CheckFPFreeOrders();
    // Has to follow the loop, as it counts the cards that now hold an order.
    CheckNativeAd();
}

void OrdersBoardWindow::ShowFreeCarIcon(bool shown) const
{
    if (FpTokenDisplay* icon = FreeCarIcon(); icon != nullptr && icon->anim) {
        icon->anim->SetBool("show", shown);
    }
}

// Each flight belongs to its card: a card or window gone takes its flight
// with it, and the input lock ends with the last flight or the window.
void OrdersBoardWindow::FlyToken(BoardOrderView& card, const ItemCount& token)
{
    // Each flight locks under the same key, but EndFlight unlocks just once, after the last one.
    // This relies on the locker keeping one entry per key and not counting the calls.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    engine::Handle<OrdersBoardWindow> self(this);
    engine::Handle<BoardOrderView> target(&card);
    Flight flight{target, {}};
    flight.Delay = BoardDelay(BoardFlightDelay, [self, target, token] {
        FpTokenDisplay* from = FreeCarIcon();
        HUD* hud = Game::HUD.Get();
        // Whatever is missing at take-off, the flight ends here, because without a landing nothing
        // else would remove its entry and release the input. With the window gone there is no list
        // left to update.
        if (!self || !target || hud == nullptr || from == nullptr || !target->activePanel) {
            if (self) {
                self->EndFlight(target.Get());
            }
            return;
        }
        auto land = [self, target] {
            if (self) {
                self->EndFlight(target.Get());
            }
        };
        // A flight stopped on the way ends as well, so the lock never outlives it.
        hud->DropController()
            .DropVisualItem(token, BoardWorldPoint(from->GetGameObject()), BoardWorldPoint(*target->activePanel))
            .Done(land, [land](const std::exception_ptr&) { land(); });
    }, card.GetGameObject().LifeToken());
    _flights.push_back(std::move(flight));
}

// Removes a card's flight and, after the last one, frees the input. A call for a card with no
// flight listed returns before the unlock. A card that is gone arrives as null and matches an
// entry whose handle has become empty, so that entry is removed as well.
void OrdersBoardWindow::EndFlight(BoardOrderView* card)
{
    const auto landed = std::find_if(
        _flights.begin(), _flights.end(), [card](const Flight& flight) { return flight.Card.Get() == card; });
    if (landed == _flights.end()) {
        return;
    }
    // Erased before the empty test below, so that the test sees the flights still under way. With
    // two flights, the first landing leaves one entry and the lock stays.
    _flights.erase(landed);
    if (card != nullptr) {
        card->SetShowFP(true);
        card->RedrawOrder();
    }
    if (_flights.empty() && Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

// Stops the delays, so tokens that have not left yet stay where they are. A token already in the
// air may still report its landing, but EndFlight finds no entry for it and does nothing. The
// early return also means that OnDestroy after Close does not unlock a second time.
void OrdersBoardWindow::KillFlights()
{
    if (_flights.empty()) {
        return;
    }
    for (Flight& flight : _flights) {
        flight.Delay.Kill();
    }
    _flights.clear();
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

void OrdersBoardWindow::RefreshVisualOrders()
{
    for (const auto& card : orderRewardsViews) {
        if (card) {
            card->UpdateGalka();
        }
    }
}

// Chooses the card to open on: the last selected one if its order is ready, otherwise the first
// whose order can be sent now, otherwise card 0 even if it is waiting or empty. If card 4 was last
// and its order now waits, while cards 1 and 3 can be sent, card 1 is chosen.
void OrdersBoardWindow::SelectElement()
{
    if (_lastSelectedOrder >= 0 && _lastSelectedOrder < GetBoardOrderViewCount()) {
        BoardOrderView* last = orderRewardsViews[_lastSelectedOrder].Get();
        if (last != nullptr && last->Order != nullptr && last->Order->IsReady()) {
            Select(last);
            return;
        }
        // The remembered card no longer fits, so it is forgotten and later boards go straight to
        // the search below.
        _lastSelectedOrder = -1;
    }
    for (const auto& card : orderRewardsViews) {
        if (card && card->Order != nullptr && card->Order->CanSend(false, nullptr)) {
            Select(card.Get());
            return;
        }
    }
    // On a board without cards this passes null, which Select takes as nothing selected.
    Select(GetBoardOrderView(0));
}

// Makes a card's order the one the side panel shows. The timers and their remembered times are
// reset before the early return, so a tick meant for the previous order cannot write into the new
// panel or into an empty one.
void OrdersBoardWindow::Select(BoardOrderView* card)
{
    _activeOrder = card;
    _orderLimitTimer.Dispose();
    inactiveTimer.Dispose();
    // The two start values differ in meaning. No remaining time of 0 or more equals -1, so the
    // first tick of the limit clock draws it, while 0 in lastTimerTime tells OnInactiveTick that
    // its countdown is not on screen yet.
    _lastOrderLimitTimerTime = -1;
    lastTimerTime = 0;
    _wasSpeedUpButtonShowed = false;
    if (card == nullptr || card->Order == nullptr) {
        ShowBoardNode(activePanel, false);
        ShowBoardNode(inactivePanel, false);
        return;
    }
    // A share of its own keeps the order alive through the steps below, even if the card is given
    // another one meanwhile.
    const std::shared_ptr<UserCarOrder> order = card->Order;
    if (card->anim) {
        card->anim->SetTrigger("click");
    }
    ShowBoardNode(activePanel, order->IsReady());
    ShowBoardNode(inactivePanel, !order->IsReady());
    // The wait timer covers three cases: time still to run, a request on its way, and a
    // time-limited order that has not been refreshed. The last one can go with a ready order,
    // which is why DrawSelected below is skipped for it.
    if (order->TimeLeft() > 0 || order->QuerySended || order->IsLimitTimeNotRefreshed()) {
        StartInactiveTimer();
    }
    if (order->IsReady() && !order->IsLimitTimeNotRefreshed()) {
        DrawSelected(*card, *order);
    }
    // Comes last, because on a card that was not active it fires the handler from RefreshOrders,
    // which switches the other cards off and enters Select once more. Setting true again must then
    // raise no event, or the two would call each other without end.
    card->Active.SetValue(true);
}

void OrdersBoardWindow::DrawSelected(BoardOrderView&, UserCarOrder& order)
{
    if (order.Source != nullptr) {
        SetBoardText(placeName, order.Source->Name());
        if (placeImage) {
            // Without its art the place names where the order goes.
            constexpr std::string_view PLACE_STAND_IN_KIND = "order_place";
            IconPlacer::LoadOrStandIn(placeImage.Get(), order.Source->ImagePath(),
                IconStandIn::PortraitOf(PLACE_STAND_IN_KIND, order.Source->Name(), order.Source->ImagePath()))
                .Done();
        }
    }
    if (order.IsLimitTimeOrder) {
        StartOrderLimitTimer();
    } else {
        // An earlier selection may have left the clock on, so an order without a limit has to hide
        // it.
        ShowBoardNode(_timerContainer, false);
    }
    // Free is tested first, so an order that is both free and a saved advert gets the free layout.
    // OnSendClick also goes by the Free flag.
    if (order.Free) {
        DrawFreeOrder();
    } else if (order.IsSavedAdvert) {
        DrawAdvertOrder(order);
    } else {
        DrawOrdinaryOrder(order);
    }
}

// Each of the three layouts sets the same shared parts, shown or hidden, because the panel still
// wears the layout of the previous order. A part added to one of them has to be set in the other
// two as well.
void OrdersBoardWindow::DrawFreeOrder()
{
    ShowBoardPart(advertOrderText, true);
    SetBoardText(advertOrderText, BoardLocalize("order_free_info"));
    ShowBoardPart(sendOrderButton, true);
    SetBoardButtonText(sendOrderButton, BoardLocalize("free_btn"));
    ShowBoardPart(sendAdvertOrderButton, false);
    ShowBoardPart(deleteOrderButton, false);
    // Leaving the advert layout forgets its id, so the same advert counts as seen again when the
    // player comes back to it.
    _lastSendAdvertId = -1;
    for (const auto& row : orderItemsViews) {
        ShowBoardPart(row, false);
    }
}

void OrdersBoardWindow::DrawAdvertOrder(const UserCarOrder& order)
{
    ShowBoardPart(advertOrderText, true);
    SetBoardText(advertOrderText, BoardLocalize("order_advert_info"));
    ShowBoardPart(sendOrderButton, false);
    ShowBoardPart(sendAdvertOrderButton, true);
    ShowBoardPart(deleteOrderButton, true);
    const int advertId = order.AdvertId.value_or(-1);
    // Selecting a card can draw it more than once. Comparing ids reports an advert once per
    // showing: ids 7, 7, 8 in a row give two reports.
    if (advertId != _lastSendAdvertId) {
        _lastSendAdvertId = advertId;
        ServerLogs::OnAdvertSeen(advertId);
    }
    for (const auto& row : orderItemsViews) {
        ShowBoardPart(row, false);
    }
}

void OrdersBoardWindow::DrawOrdinaryOrder(const UserCarOrder& order)
{
    ShowBoardPart(advertOrderText, false);
    ShowBoardPart(sendOrderButton, true);
    SetBoardButtonText(sendOrderButton, BoardLocalize("send"));
    ShowBoardPart(sendAdvertOrderButton, false);
    ShowBoardPart(deleteOrderButton, true);
    _lastSendAdvertId = -1;
    // Row handlers have one slot each, apart from _buttons, so that a row's old handler can be
    // replaced while the other buttons keep theirs.
    _rowClicks.resize(orderItemsViews.size());
    for (std::size_t k = 0; k < orderItemsViews.size(); ++k) {
        OrderItemView* row = orderItemsViews[k].Get();
        // With 2 needed items and 5 rows, rows 0 and 1 are filled and rows 2 to 4 hidden. Needs
        // beyond the last row are not shown.
        const bool needed = k < order.NeedItems.size();
        ShowBoardPart(orderItemsViews[k], needed);
        if (row == nullptr || !needed) {
            continue;
        }
        // A copy, because the click handler runs long after this loop and must not depend on the
        // order's list staying as it is.
        const ItemCount item = order.NeedItems[k];
        row->Init(item);
        // Ends the handler of the order shown before, so a click on the row looks up the item it
        // shows now.
        _rowClicks[k].Dispose();
        if (BasicButtonLongClickDisable* button = k < _rowButtons.size() ? _rowButtons[k].Get() : nullptr) {
            button->LongClickDisableTime = LONG_CLICK_DELAY;
            _rowClicks[k] = button->onClick().Subscribe([this, item](engine::Unit) { OnClickItem(item); });
        }
    }
}

void OrdersBoardWindow::StartInactiveTimer()
{
    // The timer is stored before the first tick, since that tick may call Select, which disposes
    // inactiveTimer. In the other order a new timer would start after Select had already cleaned
    // up. The direct call also fills the panel without waiting for the first interval.
    inactiveTimer = engine::FrameStreams::Interval(BoardPanelPeriod, [this] { OnInactiveTick(); });
    OnInactiveTick();
}

// Follows an order that is waiting. An unrefreshed limit and a request under way blank the
// countdown, a finished wait goes back to Select, which stops this timer and shows the active
// panel, and otherwise the remaining time and the speed-up price are written.
void OrdersBoardWindow::OnInactiveTick()
{
    BoardOrderView* card = _activeOrder.Get();
    if (card == nullptr || card->Order == nullptr) {
        return;
    }
    const UserCarOrder& order = *card->Order;
    if (order.IsLimitTimeNotRefreshed()) {
        ClearInactive();
        return;
    }
    if (order.IsReady()) {
        Select(card);
        return;
    }
    if (order.QuerySended) {
        // -1 marks a panel that is already blank, so it is cleared once and not on each tick until
        // the answer arrives.
        if (lastTimerTime != -1) {
            ClearInactive();
        }
        return;
    }
    const std::int64_t left = order.TimeLeft();
    // At two ticks a second most values come twice: for 42, 42, 41 the texts are written at the
    // first 42 and again at 41.
    if (left == lastTimerTime) {
        return;
    }
    // Below 1 means that no countdown is on screen, either after a new selection (0) or after
    // ClearInactive (-1). The speed-up line and the advert offer are put back here, and later
    // ticks change just the time and the price.
    if (lastTimerTime < 1) {
        ShowBoardPart(speedUpText, true);
        ShowSpeedUpAdvert(IsSpeedUpAdvertAvailable());
    }
    lastTimerTime = left;
    SetBoardText(timerText, TextFormatting::GetNumericTime(left, true, true));
    SetBoardButtonText(speedUpButton, std::to_string(order.GetMoney2ForSpeedUp()));
}

void OrdersBoardWindow::ClearInactive()
{
    lastTimerTime = -1;
    SetBoardText(timerText, {});
    ShowBoardPart(speedUpText, false);
    ShowBoardPart(speedUpAdText, false);
    _wasSpeedUpButtonShowed = false;
}

// Reports the advert as seen when it goes from hidden to shown and not on each call: true, true,
// false, true gives two reports. Select and ClearInactive reset the flag, so a new countdown can
// report again.
void OrdersBoardWindow::ShowSpeedUpAdvert(bool shown)
{
    ShowBoardPart(speedUpAdText, shown);
    if (shown == _wasSpeedUpButtonShowed) {
        return;
    }
    _wasSpeedUpButtonShowed = shown;
    if (shown) {
        ServerLogs::OnAdvertSeen(SpeedUpAdvertType());
    }
}

// Splits by IsLimitTimeOrder exactly as IsSpeedUpAdvertAvailable does. The two have to stay alike,
// or the board would ask about one advert and play another. Without an order it falls back to the
// ordinary type.
int OrdersBoardWindow::SpeedUpAdvertType() const
{
    const BoardOrderView* card = _activeOrder.Get();
    return card != nullptr && card->Order != nullptr && card->Order->IsLimitTimeOrder
        ? UserAdType::AD_REWARD_CAR_TIME_LIMIT
        : UserAdType::AD_REWARD_CAR;
}

bool OrdersBoardWindow::IsSpeedUpAdvertAvailable() const
{
    const BoardOrderView* card = _activeOrder.Get();
    const AdvertisingController* adverts = Game::AdvertisingController();
    if (card == nullptr || card->Order == nullptr || adverts == nullptr) {
        return false;
    }
    return card->Order->IsLimitTimeOrder ? adverts->IsOrderBoardTimeLimitAvailable() : adverts->IsOrderBoardAvailable();
}

void OrdersBoardWindow::StartOrderLimitTimer()
{
    // Stored before the first tick for the same reason as the wait timer: OnOrderLimitTick may
    // call Select, which disposes it.
    _orderLimitTimer = engine::FrameStreams::Interval(BoardPanelPeriod, [this] { OnOrderLimitTick(); });
    OnOrderLimitTick();
}

void OrdersBoardWindow::OnOrderLimitTick()
{
    BoardOrderView* card = _activeOrder.Get();
    if (card == nullptr || card->Order == nullptr) {
        return;
    }
    // The order lost its time limit while it was on screen. Select ends this timer and draws the
    // panel afresh.
    if (!card->Order->IsLimitTimeOrder) {
        Select(card);
        return;
    }
    const std::int64_t left = card->Order->TimeLimitLeft();
    if (left == _lastOrderLimitTimerTime) {
        return;
    }
    _lastOrderLimitTimerTime = left;
    // The clock is hidden from 0 on, but the timer keeps ticking, so a later change of the order
    // is still noticed.
    ShowBoardNode(_timerContainer, left >= 1);
    if (left < 1) {
        return;
    }
    const ::Settings* settings = Game::Settings();
    // The bound is inclusive: with a ping time of 60, the red background is hidden at 61 left and
    // shown at 60. Without settings it stays hidden.
    ShowBoardNode(_redTimerBackground, settings != nullptr && left <= settings->TIME_ORDER_PING_TIME);
    SetBoardText(_timerOrderText, TextFormatting::GetCharNumericTime(left, true, 2, false, false));
}

// Gives the order that the send buttons should act on, or null when the click must go no further:
// no car, no order, or the tutorial. The tutorial case also closes the board, so call this once
// per click and not as a mere test.
std::shared_ptr<UserCarOrder> OrdersBoardWindow::OrderToSend()
{
    BoardOrderView* card = _activeOrder.Get();
    if (!car || card == nullptr || card->Order == nullptr) {
        return nullptr;
    }
    if (isFpTutor) {
        // During the farmer pass tutorial the send buttons only close the board.
        _lastSelectedOrder = -1;
        Close();
        return nullptr;
    }
    return card->Order;
}

void OrdersBoardWindow::OnSendClick()
{
    std::shared_ptr<UserCarOrder> order = OrderToSend();
    if (order == nullptr) {
        return;
    }
    // A free order skips the item check and goes straight to the car.
    if (order->Free) {
        SendWithCar(car, engine::Handle<OrdersBoardWindow>(this), order, nullptr);
        return;
    }
    if (Game::Checks == nullptr) {
        return;
    }
    // The check may be answered after the board has closed, so the callback holds handles and its
    // own share of the order, not this. When the check fails, nothing is sent.
    Game::Checks->EnoughItemsWithBuy(order->NeedItems, true, false, true)
        .Then([truck = car, self = engine::Handle<OrdersBoardWindow>(this), order] {
            SendWithCar(truck, self, order, nullptr);
        })
        .Catch([](const std::exception_ptr&) {});
}

void OrdersBoardWindow::OnSendAdvertClick()
{
    std::shared_ptr<UserCarOrder> order = OrderToSend();
    if (order == nullptr) {
        return;
    }
    AdvertisingController* adverts = Game::AdvertisingController();
    // The id is tested before it is used, and an order without one ends in the floating text
    // below, just like an advert that is not available. An advert that fails after it was started
    // sends nothing and shows no text.
    if (order->AdvertId && adverts != nullptr && adverts->IsRewardAvailable(*order->AdvertId, true)) {
        adverts->ShowAdPromise(*order->AdvertId)
            .Then([truck = car, self = engine::Handle<OrdersBoardWindow>(this), order](const AdOptions& options) {
                SendWithCar(truck, self, order, &options);
            })
            .Catch([](const std::exception_ptr&) {});
        return;
    }
    if (sendAdvertOrderButton) {
        Utils::ShowFloatingText(sendAdvertOrderButton->GetTransform(), BoardLocalize("no_reward_text"));
    }
}

// Uses no window members, so the order can still go when the window has closed in the meantime.
// The car is required: without it nothing happens. A car that still has a reward to hand over does
// that first, and the order follows when the reward is settled.
void OrdersBoardWindow::SendWithCar(engine::Handle<MapObjectOrdersBoardCar> car,
    engine::Handle<OrdersBoardWindow> window, std::shared_ptr<UserCarOrder> order, const AdOptions* adOptions)
{
    MapObjectOrdersBoardCar* truck = car.Get();
    if (truck == nullptr) {
        return;
    }
    if (!truck->CanGetReward()) {
        CarSend(*truck, window.Get(), order, adOptions);
        return;
    }
    // The advert options belong to the caller and may be gone when the reward promise settles, so
    // a copy travels with the callback. Null, meaning no advert, stays null through the optional.
    std::optional<AdOptions> options = adOptions != nullptr ? std::optional(*adOptions) : std::nullopt;
    truck->GetReward()
        .Then([car, window, order, options] {
            if (MapObjectOrdersBoardCar* back = car.Get()) {
                CarSend(*back, window.Get(), order, options ? &*options : nullptr);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// The one place where an order really leaves. If the car refuses, the method ends before any side
// effect, so the board stays open and the selection is kept. The window may be null here, and then
// just its closing is skipped.
void OrdersBoardWindow::CarSend(MapObjectOrdersBoardCar& car, OrdersBoardWindow* window,
    const std::shared_ptr<UserCarOrder>& order, const AdOptions* adOptions)
{
    if (!car.Send(order, nullptr, adOptions)) {
        return;
    }
    _lastSelectedOrder = -1;
    if (const auto pass = UserOfferFarmerPass::getOfferFarmerPass()) {
        pass->onCarOrdersUpdated();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundMarketSaleInfo();
    }
    if (window != nullptr) {
        window->Close();
    }
    UserOfferMoneyBox::TriggerDrop(MoneyBoxType::Crystals, TriggerType::OrdersBoard);
}

void OrdersBoardWindow::OnDeleteClick()
{
    BoardOrderView* card = _activeOrder.Get();
    if (isFpTutor || card == nullptr || card->Order == nullptr) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundRemove();
    }
    // Nothing is redrawn when the removal is refused. After a removal Select updates the side
    // panel and RefreshOrder the card itself, since neither covers the other.
    if (card->Order->Remove()) {
        card->KillPing();
        Select(card);
        card->RefreshOrder();
    }
}

void OrdersBoardWindow::OnSpeedUpClick()
{
    BoardOrderView* card = _activeOrder.Get();
    // Acts just on an order that was removed and is still waiting to be replaced, so a further
    // click after the speed-up does not pay again.
    if (card == nullptr || card->Order == nullptr || !card->Order->IsRemoved()) {
        return;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundPurchase();
    }
    card->Order->SpeedUp();
    card->KillPing();
    Select(card);
    card->RefreshOrder();
}

void OrdersBoardWindow::OnSpeedUpAdvertClick()
{
    BoardOrderView* card = _activeOrder.Get();
    AdvertisingController* adverts = Game::AdvertisingController();
    if (card == nullptr || card->Order == nullptr || adverts == nullptr) {
        return;
    }
    // The callback keeps this order and not the selected card, because the player may pick another
    // card while the advert plays.
    std::shared_ptr<UserCarOrder> order = card->Order;
    adverts->ShowAdPromise(SpeedUpAdvertType())
        .Then([self = engine::Handle<OrdersBoardWindow>(this), order](const AdOptions& options) {
            // SpeedUp stands first so that it runs even when the window is gone: the advert has
            // been watched and its reward is due. Testing self first would lose it.
            if (order->SpeedUp(options) && self) {
                self->ShowSpeedUpAdvert(self->IsSpeedUpAdvertAvailable());
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void OrdersBoardWindow::CheckOffers()
{
    if (isFpTutor) {
        return;
    }
    // Without a shop position for the farmer-pass car item there is nothing to sell.
    ShowBoardNode(FPPanel, needShowFPContainer && fpShopItem != nullptr);
    // The two offers do not share the board. A due farmer-pass offer keeps the VIP panel away,
    // even when its own panel stays hidden for lack of a shop position.
    ShowBoardNode(VipSnPanel, needShowVipSNContainer && !needShowFPContainer);
    if (needShowFPContainer) {
        DrawFP();
        CheckFPFreeOrders();
    } else if (needShowVipSNContainer) {
        DrawVipSn();
    }
}

void OrdersBoardWindow::DrawFP()
{
    if (fpShopItem == nullptr) {
        return;
    }
    SetBoardText(FPDesc, BoardLocalize("orders_board_buy_fp"));
    if (FPItem) {
        FPItem->SetItemCount(fpShopItem->GetItemCount()).Done();
    }
    // The price is asked for one piece, and the button shows just its first entry. An empty price
    // leaves the buttons' texts and pictures untouched.
    const std::vector<ItemCount> price = ShopItemCount<ShopItemItem>{fpShopItem, 1}.GetPrice();
    if (BtnFPBuy && !price.empty()) {
        BtnFPBuy->SetText(std::to_string(price.front().Count));
    }
    if (!price.empty()) {
        ShowPriceItem(BtnFPBuy, price.front().GetItem());
        ShowPriceItem(BtnFPOk, price.front().GetItem());
    }
    ShowBoardPart(BtnFPBuy, true);
    ShowBoardPart(BtnFPOk, false);
}

// The first of two steps: the buy button gives way to the confirm button for 3 seconds and then
// comes back. Nothing is paid here, that happens in OnFPOkClick.
void OrdersBoardWindow::OnFPBuyClick()
{
    if (fpShopItem == nullptr) {
        return;
    }
    // Stops a swap still pending from an earlier click, which would otherwise hide the confirm
    // button before its 3 seconds are over.
    btnShowTween.Kill();
    ShowBoardPart(BtnFPOk, true);
    ShowBoardPart(BtnFPBuy, false);
    if (BtnFPOk) {
        Utils::ShowFloatingText(BtnFPOk->GetTransform(), std::nullopt);
    }
    btnShowTween = BoardDelay(BoardFPRevertTime, [this] {
        ShowBoardPart(BtnFPBuy, true);
        ShowBoardPart(BtnFPOk, false);
    }, LifeToken());
}

void OrdersBoardWindow::OnFPOkClick()
{
    btnShowTween.Kill();
    ShowBoardPart(BtnFPBuy, true);
    ShowBoardPart(BtnFPOk, false);
    if (fpShopItem != nullptr) {
        BuyFP();
    }
}

// Needs fpShopItem to be set, which OnFPOkClick checks. If the purchase does not go through, the
// board closes and the bank gets a reference that names the item.
void OrdersBoardWindow::BuyFP()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const UserItems::ShopItems packs{{fpShopItem, 1}};
    if (items != nullptr && items->BuyItems(packs, Areas::FARM, 0, nullptr, nullptr)) {
        OnFPBought();
        return;
    }
    // Built before Close, as fpShopItem is a member and the window may be gone afterwards.
    const std::string reference = "diamonds_buy_" + fpShopItem->GetItemCount().GetItem()->ModelId;
    Close();
    if (Game::User != nullptr && Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef(reference);
    }
}

void OrdersBoardWindow::OnFPBought()
{
    ShowBoardNode(FPPanel, false);
    // Remembers which orders had tokens before the request, to tell the new ones apart afterwards.
    // If orders 2 and 5 had them and now 2, 5 and 8 do, just order 8 gets a flying token.
    std::set<int> withTokens;
    if (Game::User != nullptr && Game::User->CarOrders != nullptr) {
        for (const auto& [id, order] : Game::User->CarOrders->All) {
            if (order->GetFp() >= 1) {
                withTokens.insert(id);
            }
        }
    }
    engine::Handle<OrdersBoardWindow> self(this);
    UserOfferFarmerPass::tryToGenerateFPOrders(BoardFPCarSource)
        .Then([self, withTokens](const std::shared_ptr<BaseApiResponse>& response) {
            if (!self) {
                return;
            }
            // Starts as an empty list, which also drops the items of the first opening. If there
            // is no response it stays empty, and the refresh below redraws the cards without
            // flights.
            self->newItems = NewItems{};
            const std::shared_ptr<Item> token = Game::Static != nullptr && Game::Static->Items != nullptr
                ? Game::Static->Items->FPToken()
                : nullptr;
            if (response != nullptr && token != nullptr && Game::User != nullptr && Game::User->CarOrders != nullptr) {
                for (const auto& [id, order] : Game::User->CarOrders->All) {
                    if (order->GetFp() >= 1 && !withTokens.contains(id)) {
                        self->newItems->emplace(id, ItemCount(token->Id, 1));
                    }
                }
            }
            // Not the first fill, so the cards do not refresh their advert flags and the
            // time-limited ones do not blink again.
            self->RefreshOrders(false);
        })
        .Catch([](const std::exception_ptr&) {});
}

void OrdersBoardWindow::DrawVipSn()
{
    // Read again here, so the panel shows the offer as it stands now and not as it was when Init
    // stored it.
    userOfferVipSN = OffersController::getOfferVipSN();
    if (userOfferVipSN == nullptr) {
        return;
    }
    const bool active = userOfferVipSN->isActive();
    ShowBoardNode(VipActive, active);
    ShowBoardNode(VipInActive, !active);
    const std::string multiplier = "x" + std::to_string(userOfferVipSN->getExtraOrderBoardCoinsMult(true));
    SetBoardText(VipCnt1, multiplier);
    SetBoardText(VipCnt2, multiplier);
    SetBoardText(VipDesc, BoardLocalize("get_more_money"));
}

void OrdersBoardWindow::CheckFPFreeOrders()
{
    // RefreshOrders calls this each time, so the old ticker ends first, also when the line is to
    // be hidden and no new one starts.
    TimerListener.Dispose();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const std::shared_ptr<UserOfferFarmerPass> pass = UserOfferFarmerPass::getOfferFarmerPass();
    const bool shown = OffersController::NeedToDrawFPTokens() && items != nullptr && items->FPFreeCarCount() == 0
        && pass != nullptr && pass->getFreeCarOrdersTimeLeft() >= 1;
    ShowBoardNode(FPBottomPanel, shown);
    if (!shown) {
        return;
    }
    SetBoardText(FPTextTimer, BoardLocalize("token_car_order_next"));
    // The pass is shared with the ticker, so it outlives a change of the current offer. The window
    // is a raw this, which is why OnDestroy must dispose TimerListener.
    auto tick = [this, pass] {
        const std::int64_t left = pass->getFreeCarOrdersTimeLeft();
        SetBoardText(FPTimer, TextFormatting::GetNumericTime(left, true, true));
        // When the wait is over the board closes instead of redrawing. The direct call below
        // should not reach this, as the line is shown just when at least 1 is left.
        if (left <= 0) {
            Close();
        }
    };
    TimerListener = engine::FrameStreams::Interval(BoardSecond, tick);
    tick();
}

void OrdersBoardWindow::CheckNativeAd()
{
    const auto withOrders = std::count_if(orderRewardsViews.begin(), orderRewardsViews.end(),
        [](const engine::Handle<BoardOrderView>& card) { return card && card->Order != nullptr; });
    AdvertisingController* adverts = Game::AdvertisingController();
    const bool shown = adverts != nullptr
        && adverts->IsNativeBannerAvailable(UserAdType::AD_NATIVE_BANNER_ORDERS_BOARD)
        && withOrders <= BoardMaxOrdersWithNativeAd;
    ShowBoardNode(_nativeAd, shown);
    if (!shown) {
        return;
    }
    // No null test is needed for `adverts` here, because `shown` is false without it and the
    // method has returned.
    if (AdmobAdvertising* admob = adverts->GetAdMob()) {
        admob->OnNativeAdShow(UserAdType::AD_NATIVE_BANNER_ORDERS_BOARD);
    }
    if (_nativeAd) {
        NativeAdView::Of(*_nativeAd).Init(NativeAdWrapper(AdmobAdvertising::NativeAd));
    }
}

// The advert shown here is used up: the next window gets a fresh one.
void OrdersBoardWindow::LoadNextNativeAd()
{
    if (AdvertisingController* adverts = Game::AdvertisingController()) {
        if (AdmobAdvertising* admob = adverts->GetAdMob()) {
            admob->LoadNativeBanner();
        }
    }
}

// Looks the skin up once and keeps the answer, even if that is null: the optional says whether it
// was looked up, the pointer inside whether there is a skin. The car therefore has to be known
// before the first call, or "no skin" is remembered for this window.
std::shared_ptr<UserSkin> OrdersBoardWindow::Skin()
{
    if (!skin) {
        UserSkinObjectComponent* skins = car ? car->UserSkinComponent() : nullptr;
        skin = skins != nullptr ? skins->LastSkin() : nullptr;
    }
    return *skin;
}

// The title is either the plain window name or the skin's panel with its countdown, and the plain
// name returns once the skin is no longer available.
void OrdersBoardWindow::DrawSkinTitle()
{
    const std::shared_ptr<UserSkin> boardSkin = Skin();
    const std::shared_ptr<SkinItem> item = boardSkin != nullptr && boardSkin->IsAvailable() ? boardSkin->Item() : nullptr;
    ShowBoardPart(windowName, item == nullptr);
    ShowBoardPart(timerTitlePanel, item != nullptr);
    ShowBoardPart(skinContainer, item != nullptr);
    ShowBoardNode(skinsExtraGraphics, false);
    if (item == nullptr) {
        return;
    }
    // A skin that the container knows by its ModelId gets its own graphics, any other one the
    // shared extra graphics.
    if (skinContainer && skinContainer->ContainsTag(item->ModelId)) {
        skinContainer->SetTag(item->ModelId);
    } else {
        ShowBoardNode(skinsExtraGraphics, true);
    }
    if (!timerTitlePanel) {
        return;
    }
    engine::Handle<OrdersBoardWindow> self(this);
    // The time and availability callbacks share the skin and do not touch the window. The last one
    // does need it, so it goes through a handle.
    timerTitlePanel->Init(BoardLocalize(item->ModelId),
        [boardSkin] { return TextFormatting::GetCharNumericTime(boardSkin->TimeLeft(), true, 2, true, false); },
        [boardSkin] { return !boardSkin->IsAvailable(); },
        [self] {
            if (!self) {
                return;
            }
            // Copied out first, because the window can no longer be asked once its close promise
            // settles. The promise is hooked before CloseWhenCan is called, so the new board opens
            // after this one has closed.
            engine::Handle<WindowsController> windows = self->Controller;
            self->ClosePromise().Done([windows] {
                if (windows) {
                    Of(*windows, std::nullopt, false);
                }
            });
            self->CloseWhenCan();
        },
        BoardSecond);
    if (engine::GameObject* parent = timerTitlePanel->GetGameObject().Parent()) {
        RebuildBoardLayout(*parent);
    }
}

void OrdersBoardWindow::OnClickItem(const ItemCount& item)
{
    ItemsProductionFastSearchController(item.GetItem()).OnClickItem(true);
}

void OrdersBoardWindow::OnCarDelivered()
{
    if (sendOrdersFill) {
        sendOrdersFill->SetValueNormalized(1);
    }
}

// Hides the side panel behind the tutorial text until the player taps the first card. The extra
// handler just swaps the two panels, the selection itself is left to the card.
void OrdersBoardWindow::SelectElementMainTutor()
{
    ShowBoardNode(activeContent, false);
    ShowBoardNode(tutorPanel, true);
    SetBoardText(tutorText, BoardLocalize("tutor_select_order"));
    // Replaced, not added: each call of the tutorial would stack one more handler.
    _tutorSelect.Dispose();
    BoardOrderView* first = GetBoardOrderView(0);
    if (first != nullptr && first->selectButton) {
        _tutorSelect = first->selectButton->onClick().Subscribe([this](engine::Unit) {
            ShowBoardNode(activeContent, true);
            ShowBoardNode(tutorPanel, false);
        });
    }
}

// Asks CanClose before anything is stopped, so a refused close leaves the delays and the flights
// running. KillFlights releases the input lock, which would otherwise stay after the board is
// gone.
void OrdersBoardWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    timeout.Kill();
    btnShowTween.Kill();
    KillFlights();
    _dropFinished.Dispose();
    AbstractWindow::Close();
    LoadNextNativeAd();
}

void OrdersBoardWindow::OnShowPlaySound()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    const std::shared_ptr<UserSkin> boardSkin = Skin();
    const std::shared_ptr<SkinItem> item = boardSkin != nullptr ? boardSkin->Item() : nullptr;
    sound->PlaySoundMapObjectBoard(item != nullptr ? item->ModelId : std::string());
}

// Repeats the clean-up of Close, since a window can be destroyed without it. Handlers and timers
// here capture a raw this, so they end before the base class finishes the window.
void OrdersBoardWindow::OnDestroy()
{
    KillFlights();
    timeout.Kill();
    btnShowTween.Kill();
    inactiveTimer.Dispose();
    _orderLimitTimer.Dispose();
    TimerListener.Dispose();
    sub.Dispose();
    _buttons.Dispose();
    _tutorSelect.Dispose();
    _dropFinished.Dispose();
    for (engine::Disposable& click : _rowClicks) {
        click.Dispose();
    }
    AbstractWindow::OnDestroy();
}
