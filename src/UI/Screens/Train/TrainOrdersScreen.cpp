/*
 * Opens the station window on a train and keeps its wagon rows, side panel, pass offer and skin in
 * step with that train. Opening settles a promise with the window or null; Init then stores the
 * train, hands it to the rows and the right panel, and runs the first Update itself. From there
 * Update polls the time left and calls Refresh when the train switches between away and at the
 * station. Buying the pass order takes two taps, then a chain of delayed steps held in sequences
 * that OnDestroy kills. Callbacks that wait on a request hold a handle to the window and test it
 * before touching anything.
 */
#include "UI/Screens/Train/TrainOrdersScreen.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemFCount.h"
#include "Static/Items/SkinItem.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/TagGraphicsEnabler.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/OrderInfoPanel.h"
#include "UI/Screens/Train/TrainInfoScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Train/TrainOrderGroupView.h"
#include "UI/Screens/Train/TrainOrderView.h"
#include "UI/Screens/Train/TrainRightPanel.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffType.h"
#include "User/Buffs/UserBuffs.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/Rating/UsersRating.h"
#include "User/Shop/UserShop.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float TrainSkinTimerPeriod = 1.0f;
// The item's flight and the request for new orders wait this long after a purchase, while the
// offer starts fading at once.
constexpr float TrainFPFlightDelay = 0.5f;
constexpr float TrainFPFadeTime = 0.3f;
constexpr int TrainSkinTimeGroups = 2;

// One-shot delay on unscaled time, so a slowed or paused game clock does not stretch it. The
// caller keeps the returned sequence so that it can kill the step, and passes the life token of
// the object the action works on.
engine::Sequence TrainDelay(float seconds, std::function<void()> action, std::weak_ptr<const void> link)
{
    return engine::Sequence::Create()
        .AppendInterval(seconds)
        .AppendCallback(std::move(action))
        .SetUnscaled()
        .SetLink(std::move(link));
}

} // namespace

// Without a windows controller the promise resolves at once to null instead of failing, so a
// caller has one case to test.
engine::Promise<TrainOrdersScreen*> TrainOrdersScreen::Of(UserTrainOrders& orders, bool needFriendChannelSubscribe)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, orders, needFriendChannelSubscribe)
                              : engine::Promise<TrainOrdersScreen*>::Resolved(nullptr);
}

engine::Promise<TrainOrdersScreen*> TrainOrdersScreen::Of(
    WindowsController& windows, UserTrainOrders& orders, bool needFriendChannelSubscribe)
{
    // A friend's train, or one with no owner, opens straight away; only the player's own train has
    // to wait for the farmer pass.
    if (orders.User == nullptr || !orders.User->IsCurrent()) {
        return engine::Promise<TrainOrdersScreen*>::Resolved(OpenStation(windows, orders, needFriendChannelSubscribe));
    }
    // The own train is looked up again once the farmer pass answers: the
    // player may have been reloaded meanwhile.
    engine::Handle<WindowsController> controller(&windows);
    // Both handlers capture a copy of this promise and the caller gets another, so settling a copy
    // must settle them all.
    engine::Promise<TrainOrdersScreen*> opened;
    UserOfferFarmerPass::tryToGenerateFPOrders(UserOfferFarmerPass::ORDER_TRAIN)
        .Then([controller, opened](const std::shared_ptr<BaseApiResponse>&) mutable {
            UserTrainOrders* own = Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
            // The own train never asks for the friend channel, hence the fixed false. If the
            // controller or the user is gone by now, the caller gets null.
            opened.Resolve(controller && own != nullptr ? OpenStation(*controller, *own, false) : nullptr);
        })
        .Catch([opened](const std::exception_ptr&) mutable {
            GameLogger::error("[TrainOrdersScreen] The farmer-pass train orders failed: the station stays closed");
            // The failure ends here as a null window; the caller's promise is fulfilled, not
            // rejected.
            opened.Resolve(nullptr);
        });
    return opened;
}

TrainOrdersScreen* TrainOrdersScreen::OpenStation(
    WindowsController& windows, UserTrainOrders& orders, bool needFriendChannelSubscribe)
{
    return windows.ScreenChange<TrainOrdersScreen>(false, [&orders, needFriendChannelSubscribe](TrainOrdersScreen& screen) {
        screen.Init(orders, needFriendChannelSubscribe);
    });
}

void TrainOrdersScreen::OnAwake()
{
    Bind();
    // The close subscription has its own holder because WireButtons clears _clicks on every Init,
    // which would otherwise drop the close button too.
    TrainLayout::WireClose(*this, _closeClick);
}

// Finds the template nodes by name and attaches the view components to them. A missing node leaves
// its handle empty, which is why the rest of the class tests handles before use. It belongs in
// OnAwake alone: a second run would append the same rows to groupViews again.
void TrainOrdersScreen::Bind()
{
    engine::GameObject& root = GetGameObject();
    screenName = TrainLayout::Text(root, "screenName");
    for (engine::GameObject* row : TrainLayout::Children(root, "groupViews")) {
        groupViews.emplace_back(&row->AddComponent<TrainOrderGroupView>());
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "infoPanel")) {
        infoPanel = &node->AddComponent<OrderInfoPanel>();
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "rightPanel")) {
        rightPanel = &node->AddComponent<TrainRightPanel>();
    }
    tutorButton = TrainLayout::PlainButton(root, "tutorButton");
    raitingButton = TrainLayout::PlainButton(root, "raitingButton");
    fpContainer = Util::GetOrAddComponent<engine::CanvasGroup>(TrainLayout::Node(root, "fpContainer"));
    fpText = TrainLayout::Text(root, "fpText");
    fpBuyFakeButton = TrainLayout::TextButton(root, "fpBuyFakeButton");
    fpBuyRealButton = TrainLayout::TextButton(root, "fpBuyRealButton");
    if (engine::GameObject* node = TrainLayout::Node(root, "fpFakeTrain")) {
        auto& display = node->AddComponent<FpTokenDisplay>();
        display.type = FpTokenDisplayType::FPTrainItem;
        // The label is looked up under the display's own node, not under the window root.
        display.textField = TrainLayout::Text(*node, "text");
        fpFakeTrain = &display;
    }
    if (engine::GameObject* node = TrainLayout::Node(root, "skinContainer")) {
        skinContainer = &TagGraphicsEnabler::AddTo(*node);
    }
    timer = TrainLayout::Text(root, "timer");
    clockIcon = TrainLayout::Node(root, "clockIcon");
}

void TrainOrdersScreen::Init(UserTrainOrders& train, bool needFriendChannelSubscribe)
{
    // Must come first: the channel subscription, the offer and Update below all read Orders.
    Orders = &train;
    if (needFriendChannelSubscribe) {
        SubscribeFriendChannel();
    }
    if (infoPanel) {
        infoPanel->TryHide();
    }
    if (screenName) {
        screenName->SetText(Utils::Localize("train_station"));
    }
    for (std::size_t row = 0; row < groupViews.size(); ++row) {
        // Rows and wagons pair up by index. With four rows and three groups, row 3 still gets its
        // Init, but with a null group; groups beyond the last row are not drawn.
        std::shared_ptr<UserTrainGroup> group = row < train.Groups.size() ? train.Groups[row] : nullptr;
        if (groupViews[row]) {
            groupViews[row]->Init(std::move(group), this, static_cast<int>(row));
        }
    }
    const std::shared_ptr<Item> fpItem = UserOfferFarmerPass::getOrderItemBySource(UserOfferFarmerPass::ORDER_TRAIN);
    // Stays null when the item, the user or the shop is missing. The buttons then get no price and
    // the confirming tap buys nothing. It has to be set before DrawFP, which reads the price from
    // it.
    fpShopItem = fpItem != nullptr && Game::User != nullptr && Game::User->Shop != nullptr
        ? Game::User->Shop->ShopItem(*fpItem, true)
        : nullptr;
    userOfferFarmerPass = UserOfferFarmerPass::getOfferFarmerPass();
    WireButtons();
    if (fpFakeTrain) {
        fpFakeTrain->GetGameObject().SetActive(false);
    }
    DrawFP();
    if (rightPanel) {
        rightPanel->Init(train, this);
    }
    // On a fresh window arrived is empty, which differs from both true and false, so this call
    // does the first Refresh unless the window is minimized.
    Update();
    CheckBuff();
    // Runs after the default title was set, because an available skin replaces that title with its
    // own name.
    DrawSkin();
}

void TrainOrdersScreen::SubscribeFriendChannel()
{
    const UserData* owner = Orders->User;
    const ServerChannel* channel = owner != nullptr && owner->Channels != nullptr ? owner->Channels->FriendInfoChannel() : nullptr;
    UserSockets* sockets = Game::User != nullptr ? Game::User->Sockets.get() : nullptr;
    // A channel that is already connected is left alone. The flag below therefore means that this
    // window made the subscription, and Close gives up nothing that others had joined.
    if (channel == nullptr || sockets == nullptr || sockets->IsConnectedToChannel(*channel)) {
        return;
    }
    sockets->Subscribe(*channel);
    // Keeps its own copy of the channel, so Close can unsubscribe without going back to the
    // train's owner.
    _friendChannel = std::make_unique<ServerChannel>(*channel);
    _isFriendChannelSubscribed = true;
}

void TrainOrdersScreen::WireButtons()
{
    // Init may run again on the same window; without clearing, each tap would then fire its action
    // twice.
    _clicks.Clear();
    if (tutorButton) {
        _clicks.Add(tutorButton->onClick().Subscribe([](engine::Unit) { TrainInfoScreen::Of(); }));
    }
    if (raitingButton) {
        _clicks.Add(raitingButton->onClick().Subscribe([](engine::Unit) {
            if (Game::User != nullptr && Game::User->Rating != nullptr) {
                Game::User->Rating->getReward(1);
            }
        }));
    }
    if (fpBuyFakeButton) {
        _clicks.Add(fpBuyFakeButton->onClick().Subscribe([this](engine::Unit) { OnFPFakeClick(); }));
    }
    if (fpBuyRealButton) {
        _clicks.Add(fpBuyRealButton->onClick().Subscribe([this](engine::Unit) { OnFPRealClick(); }));
    }
}

void TrainOrdersScreen::Update()
{
    // Leaves arrived as it was, so a change that happens while minimized is noticed at the first
    // Update after the window returns.
    if (IsMinimized()) {
        return;
    }
    if (Orders == nullptr) {
        // Tests whether a state was ever recorded, not whether the train had arrived. After the
        // train is lost this gives one last Refresh, and the reset keeps it from repeating.
        if (arrived) {
            Refresh();
        }
        arrived.reset();
        return;
    }
    // 0 seconds left counts as at the station, 1 second left as still away.
    const bool atStation = Orders->TimeLeftToStart() < 1;
    if (arrived != atStation) {
        Refresh();
    }
    // Set only after Refresh, which still needs the previous state. Set earlier, it would already
    // be true on arrival and the pass offer could never show, since NeedShowFP asks for a train at
    // the station.
    arrived = atStation;
}

void TrainOrdersScreen::Refresh()
{
    for (const auto& row : groupViews) {
        if (row) {
            row->Refresh();
        }
    }
    if (rightPanel) {
        rightPanel->RefreshPanelFromScreen();
    }
    if (fpContainer) {
        // On arrival arrived still holds empty or false, so the offer may appear. Any later
        // Refresh during the same stay finds true and hides it, including the one that follows a
        // purchase.
        const bool shown = arrived != true && NeedShowFP();
        fpContainer->GetGameObject().SetActive(shown);
        if (shown) {
            // The fade after an earlier purchase may have left the group transparent, so
            // activating it alone would not be enough.
            fpContainer->SetAlpha(1);
        }
    }
}

// The offer needs the player's own train standing at the station, a loaded pass offer that raises
// no alarm for the railway, and no free train orders left. Any missing object counts as no.
bool TrainOrdersScreen::NeedShowFP() const
{
    return Game::User != nullptr && Game::User->IsCurrent() && Orders != nullptr && Orders->User != nullptr
        && Orders->User->IsCurrent() && OffersController::NeedToDrawFPTokens() && userOfferFarmerPass != nullptr
        && !userOfferFarmerPass->isAlarmNeededObjectRailwayStation(true, true)
        && userOfferFarmerPass->getFreeTrainOrdersCount() == 0 && Orders->TimeLeftToStart() == 0;
}

// Puts the button pair back to its first state: the first button visible, the confirming one
// hidden. Init, the revert timer and the confirming tap all come through here.
void TrainOrdersScreen::DrawFP()
{
    if (fpText) {
        fpText->SetText(Utils::Localize("orders_train_buy_fp"));
    }
    // The confirming button wears the same price, so the second tap knows what it pays.
    const std::optional<ItemFCount> price = fpShopItem != nullptr ? fpShopItem->Price() : std::nullopt;
    for (ButtonText* button : {fpBuyFakeButton.Get(), fpBuyRealButton.Get()}) {
        if (button != nullptr && price) {
            button->SetText(std::to_string(price->Count));
        }
    }
    if (fpBuyFakeButton) {
        fpBuyFakeButton->GetGameObject().SetActive(true);
    }
    if (fpBuyRealButton) {
        fpBuyRealButton->GetGameObject().SetActive(false);
    }
}

void TrainOrdersScreen::OnFPFakeClick()
{
    // Drops a revert still pending from an earlier tap, which would otherwise cut the new
    // confirming time short.
    fpBtnShowTween.Kill();
    if (fpBuyRealButton) {
        fpBuyRealButton->GetGameObject().SetActive(true);
        Utils::ShowFloatingText(fpBuyRealButton->GetTransform(), std::nullopt);
    }
    if (fpBuyFakeButton) {
        fpBuyFakeButton->GetGameObject().SetActive(false);
    }
    // The confirming button stays for 3 seconds, then DrawFP swaps the pair back. The bare this
    // relies on the life token and on the Kill in OnDestroy.
    fpBtnShowTween = TrainDelay(FP_REVERT_TIME, [this] { DrawFP(); }, GetGameObject().LifeToken());
}

void TrainOrdersScreen::OnFPRealClick()
{
    fpBtnShowTween.Kill();
    // The pair reverts before the purchase is tried, so a refused one also leaves the first button
    // showing.
    DrawFP();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (fpShopItem == nullptr || items == nullptr) {
        return;
    }
    const UserItems::ShopItems packs{{fpShopItem, 1}};
    // A refused purchase ends here: no fake train, no flight and no request for new orders.
    if (!items->BuyItems(packs, Areas::TEST, 0, nullptr, nullptr)) {
        return;
    }
    // The lock spans only the start of the steps; the delayed flight and the request run after it
    // is released.
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    OnFPBought();
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(LOCK_KEY);
    }
}

// Timeline after a purchase: at 0 s the fake train appears and the offer begins its 0.3 s fade, at
// 0.5 s the flight and the order request start together, and once both are done the rows are
// refreshed. The fake train leaves at 5 s, independently of the rest.
void TrainOrdersScreen::OnFPBought()
{
    ShowFakeTrain();
    engine::Handle<TrainOrdersScreen> self(this);
    fpHideTween = TrainDelay(TrainFPFlightDelay, [self] {
        if (!self) {
            return;
        }
        // The empty Then drops the response, turning this into a Promise<void> that fits the list
        // given to All.
        engine::Promise<void> orders
            = UserOfferFarmerPass::tryToGenerateFPOrders(UserOfferFarmerPass::ORDER_TRAIN).Then([](const std::shared_ptr<BaseApiResponse>&) {});
        // Refresh waits for both, so the new order is not drawn before the item has landed. The
        // flight cannot fail, but a failed request skips the refresh.
        engine::Promise<void>::All({self->FlyFPTrainItem(), orders})
            .Then([self] {
                // Checked a second time because the window may have closed while the flight and
                // the request were running.
                if (!self) {
                    return;
                }
                self->Refresh();
                if (self->userOfferFarmerPass != nullptr) {
                    self->userOfferFarmerPass->onTrainOrderUpdated();
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }, GetGameObject().LifeToken());
    if (fpContainer) {
        Utils::FadeAndDisable(fpContainer->GetGameObject(), false, TrainFPFadeTime).Done();
    }
}

void TrainOrdersScreen::ShowFakeTrain()
{
    FpTokenDisplay* display = fpFakeTrain.Get();
    if (display == nullptr) {
        return;
    }
    display->GetGameObject().SetActive(true);
    display->Show(FP_TOKEN_SHOW_TIME);
    const std::shared_ptr<Item> item = UserOfferFarmerPass::getOrderItemBySource(UserOfferFarmerPass::ORDER_TRAIN);
    if (engine::Image* icon = TrainLayout::Image(display->GetGameObject(), "icon"); icon != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(icon, *item).Done();
    }
    engine::Handle<FpTokenDisplay> fake(display);
    // Ends the whole fake train at 5 s, well after its counter, which was given 1.5 s above.
    _fpSteps = TrainDelay(FP_FAKE_TRAIN_TIME, [fake] {
        if (fake) {
            fake->GetGameObject().SetActive(false);
        }
    }, GetGameObject().LifeToken());
}

// A flight that cannot start, or is stopped on the way, counts as landed: the refresh still follows.
engine::Promise<void> TrainOrdersScreen::FlyFPTrainItem()
{
    HUD* hud = Game::HUD.Get();
    const FpTokenDisplay* from = hud != nullptr && hud->Content ? hud->Content->FPFreeTrain.Get() : nullptr;
    const std::shared_ptr<Item> item = UserOfferFarmerPass::getOrderItemBySource(UserOfferFarmerPass::ORDER_TRAIN);
    // A non-null start point also proves that the HUD exists, so hud is used below without another
    // test.
    if (from == nullptr || item == nullptr || !rightPanel) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> landed;
    hud->DropController()
        .DropVisualItem(ItemCount(item->Id, 1), from->GetTransform().Position(), rightPanel->LastVerticalCentralPosition())
        .Done([landed]() mutable { landed.Resolve(); }, [landed](const std::exception_ptr&) mutable { landed.Resolve(); });
    return landed;
}

// Spends an active box-filling buff without a tap, on the player's own train and only while it
// stands at the station. The train must not have used a buff yet, nor have had one tried for this
// arrival.
void TrainOrdersScreen::CheckBuff()
{
    UserBuffs* buffs = Game::User != nullptr ? Game::User->Buffs.get() : nullptr;
    if (Orders == nullptr || Orders->User == nullptr || !Orders->User->IsCurrent() || Orders->IsBuffUsed
        || Orders->TimeLeftToStart() > 0 || buffs == nullptr || Orders->BuffUsedForArrival == Orders->TimeStart) {
        return;
    }
    const std::shared_ptr<UserBuff> buff = buffs->GetActiveBuffWithType(UserBuffType::TRAIN_FILL_BOX);
    if (buff == nullptr) {
        return;
    }
    // Marked before the request goes out, so a repeated call cannot send it twice. With TimeStart
    // at 1000 the mark becomes 1000, and the next check finds them equal and returns. The mark
    // lives on the train, so reopening the window does not clear it.
    Orders->BuffUsedForArrival = Orders->TimeStart;
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("coins_sbor");
    }
    engine::Handle<TrainOrdersScreen> self(this);
    buffs->BuffTrainFillBox(*buff)
        .Then([self] {
            if (self) {
                // For the same arrival this returns at the mark above; it does something only if
                // TimeStart has changed meanwhile.
                self->CheckBuff();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

void TrainOrdersScreen::DrawSkin()
{
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    const std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->GetSkinByType("train") : nullptr;
    const bool available = skin != nullptr && skin->IsAvailable();
    if (skinContainer) {
        skinContainer->SetTag(available ? std::optional<std::string>(skin->SkinItemShowId()) : std::nullopt);
    }
    if (timer) {
        timer->GetGameObject().SetActive(available);
    }
    if (clockIcon) {
        clockIcon->SetActive(available);
    }
    // Stopped before the early return, so a skin that is no longer available does not keep its
    // timer ticking.
    timerDis.Dispose();
    if (!available) {
        return;
    }
    if (screenName && skin->Item() != nullptr) {
        screenName->SetText(skin->Item()->Name());
    }
    // Drawn once directly, so the label is current without depending on the interval.
    DrawSkinTimer();
    timerDis = engine::FrameStreams::Interval(TrainSkinTimerPeriod, [this] { DrawSkinTimer(); });
}

void TrainOrdersScreen::DrawSkinTimer()
{
    // The skin is fetched anew on each tick instead of being captured, so a replaced skin shows
    // its own time. With none left the label keeps its last text.
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    const std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->GetSkinByType("train") : nullptr;
    if (timer && skin != nullptr) {
        timer->SetText(TextFormatting::GetCharNumericTime(skin->TimeLeft(), false, TrainSkinTimeGroups, false, true));
    }
}

void TrainOrdersScreen::ShowInfo(TrainOrderView* view, bool atTop)
{
    if (infoPanel) {
        infoPanel->Show(view, atTop);
    }
}

void TrainOrdersScreen::Close()
{
    // A close refused while the screen cannot close keeps the friend's channel.
    if (!CanClose.Value()) {
        AbstractWindow::Close();
        return;
    }
    if (_isFriendChannelSubscribed && _friendChannel != nullptr && Game::User != nullptr && Game::User->Sockets != nullptr) {
        Game::User->Sockets->Unsubscribe(*_friendChannel);
    }
    // Cleared so that a repeated Close does not unsubscribe a second time.
    _isFriendChannelSubscribed = false;
    AbstractWindow::Close();
}

// The timer and some of the sequences call back through a bare this, so they are stopped here
// before the base class tears the window down.
void TrainOrdersScreen::OnDestroy()
{
    timerDis.Dispose();
    _clicks.Dispose();
    _closeClick.Dispose();
    fpBtnShowTween.Kill();
    fpHideTween.Kill();
    _fpSteps.Kill();
    AbstractWindow::OnDestroy();
}
