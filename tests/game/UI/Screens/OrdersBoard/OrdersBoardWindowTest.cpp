// The car-orders board on the farm scene with its car: the cards by the
// player's orders, the selection the board remembers between openings, the
// blinking border of a time-limited order near its end, the speed-up advert
// point of each kind of order, the farmer-pass token flights and their input
// lock, the send, delete and speed-up commands from the side panel, and the
// native advert beside the cards.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/OrdersBoard/BoardOrderView.h"
#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"
#include "UI/Screens/OrdersBoard/OrderItemView.h"
#include "UI/Screens/OrdersBoard/OrdersBoardWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/CarOrders/UserCarOrder.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using State = BoardOrderView::OrderState;

// Puts a farm with the board's production object on the scene, together with a windows controller
// and an input locker. Tests add orders first and then call Open. The board's last selection is
// static and outlives a window, so it is reset before and after each test.
class OrdersBoardWindowTest : public test::ProductionSceneFixture {
protected:
    static constexpr int BOARD = 220;
    static constexpr int TOKEN = 50;

    OrdersBoardWindowTest()
    {
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        // The smallest catalogue the tests need: the currencies, experience, wheat and the token
        // as items, and the board as a production object with one level.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "50": {"id": 50, "#id": "FarmerToken"}}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "CarOrders", "lvls": {"1": {}}}}})"}});
        // The default ping time of time-limited orders: 120 s.
        Game::Static->Settings = std::make_shared<Settings>();
        // Puts the board's object, id 220, on the farm; the frames after it let the scene settle.
        SetFarm(R"({"map":[[12,220,30,60,0]]})");
        Frames(3);
        // The controller lives on an object of its own and hides any base member of the same name,
        // so all the helpers here work on this one.
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        OrdersBoardWindow::ResetLastSelectedOrder();
    }
    // Clears the globals the tests set, so that nothing of this scene is reached from the next
    // one.
    ~OrdersBoardWindowTest() override
    {
        Game::HUD = {};
        OrdersBoardWindow::ResetLastSelectedOrder();
        Game::Locker = nullptr;
        Game::User->CarOrders.reset();
    }

    // Ready unless it waits; asks for `wheat` and gives coins, experience and `tokens`.
    static std::shared_ptr<UserCarOrder> AddOrder(int id, int wheat = 1, std::int64_t waitSeconds = 0, int tokens = 0)
    {
        auto order = std::make_shared<UserCarOrder>(id);
        // Zero means ready. With waitSeconds of 600 the order becomes ready ten minutes from now.
        order->Time = waitSeconds > 0 ? GameTime::Now() + waitSeconds : 0;
        // Sorting by id puts order 1 on card 0, order 2 on card 1 and so on, which the tests count
        // on.
        order->Sort = id;
        order->NeedItems = {ItemCount(WHEAT, wheat)};
        order->PrizeItems = {ItemCount(1, 30), ItemCount(3, 4)};
        // An order without tokens gets no token prize at all, rather than one with a count of 0.
        if (tokens > 0) {
            order->PrizeItems.emplace_back(TOKEN, tokens);
        }
        Game::User->CarOrders->All[id] = order;
        return order;
    }
    // Runs two frames before it looks for the window; tests that measure time from the opening
    // subtract these two. The result is null when no board is open.
    OrdersBoardWindow* Open(std::optional<OrdersBoardWindow::NewItems> newItems = std::nullopt)
    {
        OrdersBoardWindow::Of(*Windows, std::move(newItems), true);
        Frames(2);
        return Windows->GetOpenWindow<OrdersBoardWindow>();
    }
    // Leaves thirty frames for the screens to go. Window pointers taken before this call must not
    // be used after it.
    void CloseAll()
    {
        Windows->CloseAllScreens();
        Frames(30);
    }
    static void Tap(BasicButton* button)
    {
        // A fatal check in a helper ends only the helper, so the test goes on after a missing
        // button, already marked as failed.
        ASSERT_NE(button, nullptr);
        button->onClick().OnNext(engine::Unit{});
    }
    // Finds the active card by comparing views and gives its index from 0, or -1 when the active
    // view is not among the cards.
    static int Selected(const OrdersBoardWindow& window)
    {
        for (int i = 0; i < window.GetBoardOrderViewCount(); ++i) {
            if (window.GetBoardOrderView(i) == window.ActiveOrder()) {
                return i;
            }
        }
        return -1;
    }
    // An unset handle counts as not shown, so a negative check also holds for a missing node.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node && node->ActiveInHierarchy(); }
    static float BorderAlpha(const BoardOrderView& card) { return card.timeAlarmBorder->GetColor().a; }
    // Rounds to the nearest whole frame, so a span that isn't a multiple of FRAME is off by at
    // most half a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    // Looks at the board's own key only; locks taken under other keys don't show here.
    static bool Locked() { return Game::Locker->IsLockedByKey(OrdersBoardWindow::LOCK_KEY); }
    // The free-car icon the tokens start from and the top layer they fly over, so they really fly.
    static void InstallHud()
    {
        engine::GameObject& hudObject = engine::GameObject::Create("HUD");
        engine::RectTransform::Ensure(hudObject);
        auto& hud = hudObject.AddComponent<HUD>();
        auto& content = engine::GameObject::Create("Content", &hudObject).AddComponent<HudContent>();
        content.FPFreeCar = &engine::GameObject::Create("FPFreeCar", &hudObject).AddComponent<FpTokenDisplay>();
        hud.Content = &content;
        hud.hudTopLayer = &engine::GameObject::Create("TopLayer", &hudObject);
        // The drop controller keeps its own reference to the top layer, so the layer is set there
        // as well as on the HUD.
        hud.DropController().Targets().hudTopLayer = hud.hudTopLayer;
        // Made global last, when its parts are already wired.
        Game::HUD = &hud;
    }

    // The picture an image shows; empty for a bare tile.
    static std::string PictureOn(const engine::Image* image)
    {
        return image != nullptr && image->GetSprite() ? image->GetSprite()->PicturePath : std::string();
    }
    // The picture the item's icon is drawn with.
    std::string PictureOf(const Item& item)
    {
        // Draws the icon through IconPlacer on a separate image, so expected pictures come from
        // the item itself and not from a path written into the test.
        auto& image = engine::GameObject::Create("picture").AddComponent<engine::Image>();
        IconPlacer::LoadItemImage(&image, item).Done();
        Frames(2);
        EXPECT_TRUE(image.GetSprite()) << item.ModelId;
        return PictureOn(&image);
    }

    WindowsController* Windows = nullptr;
};

// Two wheat are held; order 1 asks for five and order 2 for two. Card 0 therefore can't be sent
// and the board opens on card 1.
TEST_F(OrdersBoardWindowTest, CardsBeyondTheOrdersStayEmptyAndCannotBeSelected)
{
    GiveWheat(2);
    AddOrder(1, 5);
    AddOrder(2, 2);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The board has nine cards however many orders there are, so with two orders the cards from
    // index 2 on must be empty.
    ASSERT_EQ(window->GetBoardOrderViewCount(), 9);
    EXPECT_EQ(Selected(*window), 1) << "the first order that can be sent";
    EXPECT_TRUE(Shown(window->activePanel));
    for (int i = 2; i < window->GetBoardOrderViewCount(); ++i) {
        BoardOrderView& card = *window->GetBoardOrderView(i);
        EXPECT_EQ(card.State(), State::None) << i;
        EXPECT_TRUE(Shown(card.emptyPanel)) << i;
        EXPECT_FALSE(Shown(card.activePanel)) << i;
        EXPECT_FLOAT_EQ(card.canvasGroup->Alpha(), 1) << i;
    }
    // Card 4 has no order, so the tap must change neither the selection nor the remembered index.
    Tap(window->GetBoardOrderView(4)->selectButton.Get());
    EXPECT_EQ(Selected(*window), 1) << "an empty card is not selected";
    EXPECT_EQ(OrdersBoardWindow::LastSelectedOrder(), 1);
    EXPECT_FALSE(Shown(window->GetBoardOrderView(0)->galka)) << "five wheat are not held";
    EXPECT_TRUE(Shown(window->GetBoardOrderView(1)->galka));
}

TEST_F(OrdersBoardWindowTest, TheNeededItemRowsFollowTheHeldCount)
{
    GiveWheat(1);
    AddOrder(1, 2);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const OrderItemView& row = *window->orderItemsViews[0];
    EXPECT_TRUE(row.textNotEnough->GetGameObject().ActiveSelf());
    EXPECT_FALSE(row.textEnough->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.textNotEnough->GetText(), "1/2");
    // The order needs a single item, so each further row is hidden.
    for (std::size_t k = 1; k < window->orderItemsViews.size(); ++k) {
        EXPECT_FALSE(window->orderItemsViews[k]->GetGameObject().ActiveSelf()) << k;
    }
    // Adds to the one already held, making three of the two needed. The row must follow while the
    // board stays open.
    GiveWheat(2);
    EXPECT_TRUE(row.textEnough->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.textEnough->GetText(), "3/2");
}

// The same window pointer must still be found after the help opens, so the board is neither closed
// and rebuilt nor minimized.
TEST_F(OrdersBoardWindowTest, TheHelpOpensOverTheBoard)
{
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Tap(window->buttonInfo.Get());
    Frames(2);
    EXPECT_NE(Windows->GetOpenWindow<OrderBoardInfoScreen>(), nullptr);
    EXPECT_EQ(Windows->GetOpenWindow<OrdersBoardWindow>(), window) << "the board stays as it is";
    EXPECT_FALSE(window->IsMinimized());
}

// With nothing to send the board still picks card 0, but as that card has no order, neither side
// panel may show. A tap on an empty card, by contrast, changes nothing.
TEST_F(OrdersBoardWindowTest, WithoutOrdersTheFirstEmptyCardIsChosenAndNoFaceShows)
{
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Selected(*window), 0);
    EXPECT_FALSE(Shown(window->activePanel));
    EXPECT_FALSE(Shown(window->inactivePanel));
}

// Opens the board three times. Card 2 is remembered into the second opening; card 1 is remembered
// into the third, where its order no longer qualifies.
TEST_F(OrdersBoardWindowTest, TheLastSelectedCardIsChosenAgainWhileItsOrderIsReady)
{
    GiveWheat(10);
    AddOrder(1);
    const auto second = AddOrder(2);
    AddOrder(3);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Selected(*window), 0);
    Tap(window->GetBoardOrderView(2)->selectButton.Get());
    EXPECT_EQ(Selected(*window), 2);
    CloseAll();

    // Each opening gives a new window, so the pointer is fetched again.
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Selected(*window), 2) << "remembered from the last opening";
    Tap(window->GetBoardOrderView(1)->selectButton.Get());
    CloseAll();

    // Changed while the board is closed, so the next opening has to check the remembered card
    // against the order's present state.
    second->Time = GameTime::Now() + 600;
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Selected(*window), 0) << "the remembered order waits: the first sendable instead";
    // The fallback replaces the remembered index too; the old choice isn't kept for later.
    EXPECT_EQ(OrdersBoardWindow::LastSelectedOrder(), 0);

    Tap(window->sendOrderButton.Get());
    EXPECT_EQ(OrdersBoardWindow::LastSelectedOrder(), -1) << "a send forgets the selection";
}

TEST_F(OrdersBoardWindowTest, ATimeLimitedOrderNearItsEndBlinksItsBorderThreeTimes)
{
    GiveWheat(3);
    const auto near = AddOrder(1);
    near->IsLimitTimeOrder = true;
    // 60 s left is under the ping time of 120 s and starts the blinking; the 600 s of the second
    // order are well above it.
    near->TimeLimit = GameTime::Now() + 60;
    const auto far = AddOrder(2);
    far->IsLimitTimeOrder = true;
    far->TimeLimit = GameTime::Now() + 600;
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const BoardOrderView& card = *window->GetBoardOrderView(0);
    EXPECT_TRUE(Shown(window->_redTimerBackground)) << "the selected order is under the ping time";
    EXPECT_FALSE(window->GetBoardOrderView(1)->IsPinging());

    struct Sample {
        float At;
        float Alpha;
    };
    // The border fades out and in once a second: clear at 0.3, 1.3 and 2.3 s, full at 0.8, 1.8 and
    // 2.8 s. At 3.4 s it is clear again and stays so, as the three blinks are over.
    const Sample samples[] = {{0.3f, 0}, {0.8f, 1}, {1.3f, 0}, {1.8f, 1}, {2.3f, 0}, {2.8f, 1}, {3.4f, 0}};
    // Open has already run two frames, which count towards the first sample's time.
    float elapsed = 2 * FRAME;
    for (const Sample& sample : samples) {
        // Moves on by the difference only, since the sample times are counted from the opening.
        Seconds(sample.At - elapsed);
        elapsed = sample.At;
        EXPECT_NEAR(BorderAlpha(card), sample.Alpha, 1e-3) << "at " << sample.At << " s";
    }
    // The order still has under a minute left, so the blinking ends by its count and not because
    // the time limit has passed.
    EXPECT_FALSE(card.IsPinging());

    Tap(window->GetBoardOrderView(1)->selectButton.Get());
    Frames(2);
    EXPECT_FALSE(Shown(window->_redTimerBackground)) << "ten minutes left";
    EXPECT_TRUE(Shown(window->_timerContainer));
}

// Opened without orders, since the border's place and size must hold on each card whether or not
// it has one.
TEST_F(OrdersBoardWindowTest, TheBlinkingBorderFramesEachCardAndNeverCoversItsPrizes)
{
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < window->GetBoardOrderViewCount(); ++i) {
        SCOPED_TRACE(i);
        const BoardOrderView& card = *window->GetBoardOrderView(i);
        ASSERT_TRUE(card.timeAlarmBorder);
        ASSERT_TRUE(card.Back);
        engine::GameObject& border = card.timeAlarmBorder->GetGameObject();
        // Siblings are drawn in index order, so a lower index puts the border beneath the card's
        // back.
        EXPECT_LT(border.GetSiblingIndex(), card.Back->GetGameObject().GetSiblingIndex()) << "drawn behind the card";
        const engine::Vector2 frame = engine::RectTransform::Ensure(border).Size();
        const engine::Vector2 back = engine::RectTransform::Ensure(card.Back->GetGameObject()).Size();
        // The border must be larger than the back on both axes, or nothing of it would show around
        // the card.
        EXPECT_GT(frame.x, back.x);
        EXPECT_GT(frame.y, back.y);
    }
}

TEST_F(OrdersBoardWindowTest, TheSpeedUpAdvertOfATimeLimitedOrderIsPoint63AndOfAnyOther14)
{
    // Both orders wait, because the speed-up belongs to the panel of a waiting order. They differ
    // only in the time limit.
    const auto limited = AddOrder(1, 1, 600);
    limited->IsLimitTimeOrder = true;
    limited->TimeLimit = GameTime::Now() + 900;
    AddOrder(2, 1, 600);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SpeedUpAdvertType(), UserAdType::AD_REWARD_CAR_TIME_LIMIT);
    EXPECT_TRUE(Shown(window->inactivePanel)) << "the order waits";
    EXPECT_FALSE(window->IsSpeedUpAdvertAvailable()) << "no advert network on this machine";
    EXPECT_FALSE(window->speedUpAdText->GetGameObject().ActiveInHierarchy());
    // Selecting the other card must change the advert type on the open board.
    Tap(window->GetBoardOrderView(1)->selectButton.Get());
    EXPECT_EQ(window->SpeedUpAdvertType(), UserAdType::AD_REWARD_CAR);
}

TEST_F(OrdersBoardWindowTest, AWaitingOrdersSpeedUpShowsItsPriceBesideThePremiumCurrency)
{
    const auto waiting = AddOrder(1, 1, 600);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(window->inactivePanel));
    // The expected price is asked from the order, so the test doesn't fix the pricing rule.
    EXPECT_EQ(window->speedUpButton->Text(), std::to_string(waiting->GetMoney2ForSpeedUp()));
    EXPECT_EQ(PictureOn(window->speedUpButton->Icon()), PictureOf(*Game::Static->Items->Money2()));
}

TEST_F(OrdersBoardWindowTest, ACardsTokensShowTheTokensPictureBesideTheirCount)
{
    AddOrder(1, 1, 0, 3);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    const ItemCountView& tokens = *window->GetBoardOrderView(0)->FpCount;
    EXPECT_EQ(tokens.Count(), 3);
    // Compared with the token's icon drawn separately, so a wrong or missing picture fails even
    // when the count is right.
    EXPECT_EQ(PictureOn(tokens.icon.Get()), PictureOf(*Game::Static->Items->Get(TOKEN)));
}

// The orders' prizes already include the new tokens. The cards show 0 while the flights run and
// the full counts, 3 and 2, once they have landed.
TEST_F(OrdersBoardWindowTest, NewTokensFlyInAfterASecondUnderTheInputLockAndShowWhenLanded)
{
    AddOrder(1, 1, 0, 3);
    AddOrder(2, 1, 0, 2);
    // The keys are order ids; each of the two orders gets one flying token.
    OrdersBoardWindow* window = Open(OrdersBoardWindow::NewItems{{1, ItemCount(TOKEN, 1)}, {2, ItemCount(TOKEN, 1)}});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(window->FlightsRunning(), 2);
    EXPECT_EQ(window->GetBoardOrderView(0)->FpCount->Count(), 0) << "the token is still on its way";
    // Still inside the one-second wait before the flights begin, and the input must be locked
    // during that wait too.
    Seconds(0.5f);
    EXPECT_TRUE(Locked());
    Seconds(1);
    EXPECT_EQ(window->FlightsRunning(), 0);
    // One lock covers both flights, so it may go only when the second of them has ended.
    EXPECT_FALSE(Locked()) << "released with the last flight";
    EXPECT_EQ(window->GetBoardOrderView(0)->FpCount->Count(), 3);
    EXPECT_EQ(window->GetBoardOrderView(1)->FpCount->Count(), 2);
}

TEST_F(OrdersBoardWindowTest, AClosedBoardStopsItsTokenFlightsAndReleasesTheLockOnce)
{
    AddOrder(1, 1, 0, 3);
    OrdersBoardWindow* window = Open(OrdersBoardWindow::NewItems{{1, ItemCount(TOKEN, 1)}});
    ASSERT_NE(window, nullptr);
    // The board is closed during the wait, before a token has left.
    Seconds(0.5f);
    // A lock under another key, to show that closing gives up only the board's own.
    Game::Locker->Lock("other");
    window->Close();
    // Checked without running a frame: the release belongs to Close itself.
    EXPECT_FALSE(Locked());
    EXPECT_EQ(window->FlightsRunning(), 0);
    // Taken again under the same key after the closing. A flight left over from the old board
    // would release it within the next two seconds.
    Game::Locker->Lock(OrdersBoardWindow::LOCK_KEY);
    Seconds(2);
    EXPECT_TRUE(Locked()) << "no late flight of the closed board releases a lock taken since";
    EXPECT_TRUE(Game::Locker->IsLockedByKey("other"));
    EXPECT_EQ(Windows->GetOpenWindow<OrdersBoardWindow>(), nullptr);
}

TEST_F(OrdersBoardWindowTest, ABoardClosedWhileATokenFliesLeavesALaterLockToTheLanding)
{
    // Needed here because the token must really be in the air when the board closes.
    InstallHud();
    AddOrder(1, 1, 0, 3);
    OrdersBoardWindow* window = Open(OrdersBoardWindow::NewItems{{1, ItemCount(TOKEN, 1)}});
    ASSERT_NE(window, nullptr);
    // Together with the two frames of Open this makes 1.2 s, just after the one-second wait has
    // ended.
    Seconds(1.2f - 2 * FRAME);
    ASSERT_EQ(window->FlightsRunning(), 1) << "the token is in the air";
    window->Close();
    EXPECT_FALSE(Locked());
    Game::Locker->Lock(OrdersBoardWindow::LOCK_KEY);
    // Long enough for the token to land, so the landing itself is covered.
    Seconds(3);
    EXPECT_TRUE(Locked()) << "the landing of the closed board's token releases nothing";
}

TEST_F(OrdersBoardWindowTest, ATokenThatCannotFlyStillReleasesTheInputLock)
{
    InstallHud();
    AddOrder(1, 1, 0, 3);
    // Item 999 is not in the catalogue, though the order's prize still holds three real tokens.
    OrdersBoardWindow* window = Open(OrdersBoardWindow::NewItems{{1, ItemCount(999, 1)}});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Locked());
    // The same moment at which a real token is still in the air in the test above; here the flight
    // must already be over and the lock gone.
    Seconds(1.2f);
    EXPECT_EQ(window->FlightsRunning(), 0) << "an item without a catalogue entry has no icon to fly";
    EXPECT_FALSE(Locked());
    EXPECT_EQ(window->GetBoardOrderView(0)->FpCount->Count(), 3);
}

TEST_F(OrdersBoardWindowTest, AWaitingCardStaysDimmerThanTheReadyOnes)
{
    AddOrder(1);
    AddOrder(2, 1, 600);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // No wheat is held, so neither order can be sent; the selection still falls on the ready card
    // 0, which leaves the waiting card unselected for the check.
    ASSERT_EQ(Selected(*window), 0);
    const BoardOrderView& waiting = *window->GetBoardOrderView(1);
    ASSERT_EQ(waiting.State(), State::Waiting);
    EXPECT_FLOAT_EQ(waiting.canvasGroup->Alpha(), 0.9f);
    EXPECT_FLOAT_EQ(window->GetBoardOrderView(0)->canvasGroup->Alpha(), 1);
}

// Three wheat are held; order 1 asks for two and order 2 for one. Order 2 is deleted and order 1
// is sent, so both commands come from one open board.
TEST_F(OrdersBoardWindowTest, TheSidePanelSendsDeletesAndSpeedsUpTheSelectedOrder)
{
    GiveWheat(3);
    const auto first = AddOrder(1, 2);
    const auto second = AddOrder(2, 1);
    OrdersBoardWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Card 0 is chosen by default, so the order to delete is selected first.
    Tap(window->GetBoardOrderView(1)->selectButton.Get());
    const engine::Handle<engine::Text> deleteText = WindowLayout::TextAt(window->deleteOrderButton->GetGameObject(), "text");
    ASSERT_NE(deleteText, nullptr);
    EXPECT_EQ(deleteText->GetText(), Utils::Localize("delete")) << "worded, not a second close cross";
    Tap(window->deleteOrderButton.Get());
    EXPECT_TRUE(second->QuerySended);
    // The panel changes at once, while the card's own state is checked only after some frames.
    EXPECT_TRUE(Shown(window->inactivePanel)) << "the deleted order's card waits";
    Frames(15);
    EXPECT_EQ(window->GetBoardOrderView(1)->State(), State::Waiting);

    Tap(window->GetBoardOrderView(0)->selectButton.Get());
    Tap(window->sendOrderButton.Get());
    Frames(2);
    const std::vector<std::string> commands = Commands();
    // The commands are searched for instead of compared as a whole list, so others may be sent
    // alongside them.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "carorderdel2"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "carorderend2"), commands.end());
    // Three held less the two of order 1; deleting order 2 takes no wheat.
    EXPECT_EQ(HeldWheat(), 1) << "the order's two wheat went";
    EXPECT_TRUE(Game::User->CarOrders->WaitingForReward) << "the car took the order";
    EXPECT_EQ(Windows->GetOpenWindow<OrdersBoardWindow>(), nullptr) << "the board closes behind the car";
    EXPECT_EQ(first->QuerySended, true);
}

// The board over a started game, whose advertising controller holds the
// native-advert network with an advert loaded.
class OrdersBoardNativeAdTest : public test::AdvertFixture {
protected:
    // The orders are created first. The network is then added to the running game, given its
    // native unit and registered under the name "admob", the same name the advert point for the
    // board refers to.
    OrdersBoardNativeAdTest() : test::AdvertFixture(nullptr, true)
    {
        Game::User->CarOrders = std::make_shared<UserCarOrders>();
        UseNetwork();
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        admob.UpdateData(AbstractMobileAdvertising::PartnerSettings{{"ga_nbanner", "native-1"}});
        Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
        AddPartner(AddPoint(UserAdType::AD_NATIVE_BANNER_ORDERS_BOARD, "nbanner"), "admob");
    }
    // The remembered selection and the orders are global state, so they are cleared for the tests
    // that follow.
    ~OrdersBoardNativeAdTest() override
    {
        OrdersBoardWindow::ResetLastSelectedOrder();
        Game::User->CarOrders.reset();
    }

    // These orders carry no needs or prizes, because only their number decides whether the advert
    // has room.
    static void AddOrders(int count)
    {
        for (int id = 1; id <= count; ++id) {
            auto order = std::make_shared<UserCarOrder>(id);
            order->Sort = id;
            Game::User->CarOrders->All[id] = order;
        }
    }
    // Counts the calls recorded by the shared fake SDK, so a test compares two readings and
    // doesn't rely on the total.
    static std::size_t NativeLoads() { return FakeAdvertSdk::Instance().CallsOf("admob", "load_native").size(); }
};

TEST_F(OrdersBoardNativeAdTest, ALoadedAdvertShowsFilledAndReportedUnderEightOrdersAndIsReplacedOnClose)
{
    // The two sides of the limit: seven orders leave the advert its place beside the cards, eight
    // don't.
    for (const auto& [orders, shown] : std::vector<std::pair<int, bool>>{{7, true}, {8, false}}) {
        SCOPED_TRACE(orders);
        Game::User->CarOrders->All.clear();
        AddOrders(orders);
        // Emptied for each pass, or the report sent with seven orders would still be found with
        // eight.
        Queued.clear();
        // Supplies a loaded advert before each opening, so with eight orders it stays hidden for
        // want of room and not for want of an advert.
        FakeAdvertSdk::Instance().Emit("admob", "native_loaded", engine::json::Value{{"headline", "Farm"}});
        OrdersBoardWindow::Of(*Windows, std::nullopt, true);
        Frames(2);
        OrdersBoardWindow* window = Windows->GetOpenWindow<OrdersBoardWindow>();
        ASSERT_NE(window, nullptr);
        // The advert's node exists in both cases; only whether it is active differs.
        ASSERT_TRUE(window->_nativeAd);
        EXPECT_EQ(window->_nativeAd->ActiveSelf(), shown);
        EXPECT_EQ(WasQueued("adprtntr"), shown) << "the server learns of the advert shown";
        const NativeAdView* view = window->_nativeAd->GetComponent<NativeAdView>();
        EXPECT_EQ(view != nullptr && view->Ad().has_value(), shown) << "the view carries the loaded advert";

        // Read just before closing, so the one further load is due to the closing. It is expected
        // with eight orders too, where the advert was not shown.
        const std::size_t loads = NativeLoads();
        window->Close();
        Frames(30);
        EXPECT_EQ(NativeLoads(), loads + 1) << "closing asks for the next advert";
    }
}

} // namespace
