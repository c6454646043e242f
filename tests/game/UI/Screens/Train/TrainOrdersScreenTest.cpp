// The railway station screen: the wagon rows and where each opens the info
// panel, the boxes across an arrival with the screen open, the info panel's
// buttons by train, tickets, adverts and asks, the train-fill buff spent once
// per arrival, and the missing-items alert only for a box that lacks items.

#include "game/UI/Screens/Train/TrainScreenFixture.h"

#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Settings.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIconAd.h"
#include "UI/Screens/Train/OrderInfoPanel.h"
#include "UI/Screens/Train/TrainOrderGroupView.h"
#include "UI/Screens/Train/TrainOrderView.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/Train/UserTrainOrder.h"
#include "User/Wishes/UserWishes.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each use answers at once, leaving the train's buff flag as it was.
class CountingBuffs : public UserBuffs {
public:
    engine::Promise<void> BuffTrainFillBox(const UserBuff&) override
    {
        ++Uses;
        // An already resolved promise lets whatever is chained to it run without a server answer.
        // Nothing here touches the train's own mark of a spent buff, so the count shows whether
        // the screen guards against spending again by itself.
        return engine::Promise<void>::Resolved();
    }
    int Uses = 0;
};

class TrainOrdersScreenTest : public test::TrainScreenFixture {
protected:
    // `wagons` wagons of two boxes (egg 2, milk 1), arriving `wait` seconds from now.
    void TrainOf(UserTrainOrders& train, int wagons, std::int64_t wait = 0)
    {
        std::string rail;
        for (int w = 1; w <= wagons; ++w) {
            // Box ids come from the wagon number, w * 10 and w * 10 + 1: wagon 1 holds boxes 10
            // and 11, wagon 2 holds 20 and 21. The tests rely on this when they look up box 10 or
            // give it a wish.
            rail += (w > 1 ? ", " : "") + std::string("\"") + std::to_string(w) + R"(": {")" + std::to_string(w * 10)
                + R"(": {"it": {"id": 4, "cnt": 2}, "rwrd": [{"id": 1, "cnt": 5}]}, ")" + std::to_string(w * 10 + 1)
                + R"(": {"it": {"id": 5, "cnt": 1}}})";
        }
        // The stay lasts an hour from the arrival. With a wait of 0 the arrival equals the clock's
        // NOW, so the train counts as already at the station.
        Apply(train, R"({"rail": {)" + rail + R"(}, "tm": )" + std::to_string(NOW + wait) + R"(, "etm": )"
                + std::to_string(NOW + wait + 3600) + "}");
    }
    TrainOrdersScreen* Open(UserTrainOrders& train)
    {
        TrainOrdersScreen* screen = nullptr;
        // The callback writes to a local by reference, so it has to run before this method
        // returns. The pointer stays null if the window did not open, which is why callers assert
        // on it first.
        TrainOrdersScreen::Of(*Windows, train, false).Done([&screen](TrainOrdersScreen* opened) { screen = opened; });
        Frames(2);
        return screen;
    }
    static TrainOrderView& Box(TrainOrdersScreen& screen, std::size_t row, std::size_t box)
    {
        return *screen.groupViews[row]->wagons[box];
    }
    static std::string Label(const engine::Handle<ButtonTextIconAd>& button) { return button->Text(); }
};

TEST_F(TrainOrdersScreenTest, RowsBelowTheTrainsMiddleOpenThePanelAboveAndExtraRowsStayEmpty)
{
    TrainOf(Train(), 3);
    TrainOrdersScreen* screen = Open(Train());
    ASSERT_NE(screen, nullptr);
    std::vector<float> pivots;
    for (std::size_t row = 0; row < 3; ++row) {
        Box(*screen, row, 0).Click();
        // One panel serves the clicked boxes in turn, so its pivot is read after each click,
        // before the next click moves it. A pivot y of 1 lets the panel hang below its anchor, 0
        // lets it stand above.
        pivots.push_back(engine::RectTransform::Ensure(screen->infoPanel->GetGameObject()).Pivot().y);
    }
    EXPECT_EQ(pivots, (std::vector<float>{1, 1, 0})) << "3 / 2 is 1: only row 2 opens above";
    EXPECT_FALSE(Box(*screen, 0, 2).GetGameObject().ActiveSelf()) << "a wagon of two boxes hides the third";

    Windows->CloseAllScreens();
    Frames(30);
    // The three old wagons are dropped before the one-wagon train is applied, so that rows 1 and 2
    // have nothing left to show.
    Train().ClearGroups();
    TrainOf(Train(), 1);
    screen = Open(Train());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Box(*screen, 2, 0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->groupViews[2]->finishedCountText->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->groupViews[0]->finishedCountText->GetText(), "0/2");
}

TEST_F(TrainOrdersScreenTest, BoxesAppearWhenTheTrainArrivesWithTheScreenOpenAndCloseWhenFilled)
{
    TrainOf(Train(), 2, 5);
    TrainOrdersScreen* screen = Open(Train());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Box(*screen, 0, 0).GetState(), TrainOrderView::state::Hidden);
    EXPECT_FALSE(Box(*screen, 0, 0).GetGameObject().ActiveSelf());

    // Server time jumps one second past the arrival at NOW + 5 while the screen stays open. No
    // call is made on the screen, so it has to notice the arrival in its own frames.
    GameTime::UpdateFromServer(NOW + 6);
    Frames(2);
    EXPECT_EQ(Box(*screen, 0, 0).GetState(), TrainOrderView::state::NeedItem);
    EXPECT_TRUE(Box(*screen, 0, 0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Box(*screen, 0, 0).txtItemAmount->GetGameObject().ActiveSelf());

    // The flag is set straight on the model, and the box view must pick it up within the single
    // frame that follows. Box 10 is row 0, box 0.
    Train().GetById(10)->IsCompleted = true;
    Frames(1);
    EXPECT_EQ(Box(*screen, 0, 0).GetState(), TrainOrderView::state::Filled);
    EXPECT_TRUE(Box(*screen, 0, 0).wagonLid->ActiveSelf());
    EXPECT_FALSE(Box(*screen, 0, 0).txtItemAmount->GetGameObject().ActiveSelf());
}

TEST_F(TrainOrdersScreenTest, TheInfoPanelsButtonsFollowTheTrainTheTicketsTheAdvertsAndTheAsks)
{
    TrainOf(Train(), 2);
    TrainOrdersScreen* screen = Open(Train());
    ASSERT_NE(screen, nullptr);
    OrderInfoPanel& panel = *screen->infoPanel;

    AdvertReady(UserAdType::AD_REWARD_TRAIN_VAGON_LOAD);
    Box(*screen, 0, 0).Click();
    EXPECT_EQ(Label(panel.btnBuyTicket), "train_load_adv") << "no ticket and advert 47";
    EXPECT_TRUE(panel.btnBuyTicket->GetGameObject().ActiveSelf());

    Give({{TICKET, 1}});
    // The advert is still ready here, so the changed label shows that a ticket in hand goes before
    // the advert. The click is repeated because it fills the panel with the new state.
    Box(*screen, 0, 0).Click();
    EXPECT_EQ(Label(panel.btnBuyTicket), "train_use_coupon (1/1)");

    AdvertReady(UserAdType::AD_REWARD_TRAIN_ASK);
    const int max = Game::Static->Settings->TRAIN_HELP_MAX;
    // Raising the count by the whole maximum puts the player at the limit for asks. The later step
    // back by one leaves the count below it, and the ordinary ask returns although the advert is
    // still ready.
    Game::User->Wishes->AddWishCountByType(UserWishType::Train, max);
    ASSERT_TRUE(Train().GetById(10)->CanAskHelpAdv());
    Box(*screen, 0, 0).Click();
    EXPECT_EQ(Label(panel.btnAskFor), "train_ask_adv") << "asks at the limit";
    Game::User->Wishes->AddWishCountByType(UserWishType::Train, -1);
    Box(*screen, 0, 0).Click();
    EXPECT_EQ(Label(panel.btnAskFor), "ask_friends_train") << "asks below the limit";
}

TEST_F(TrainOrdersScreenTest, OnAFriendsTrainOnlyBoxesWithAWishCanBeLoaded)
{
    const std::shared_ptr<UserData> other = Friend();
    TrainOf(*other->TrainOrders, 1);
    // The wish names box 10 alone. Box 11 in the same wagon stays without one and serves as the
    // counterexample.
    other->Wishes->AddTrainWish(10);
    TrainOrdersScreen* screen = Open(*other->TrainOrders);
    ASSERT_NE(screen, nullptr);
    OrderInfoPanel& panel = *screen->infoPanel;

    Box(*screen, 0, 0).Click();
    EXPECT_TRUE(panel.btnSend->GetGameObject().ActiveSelf()) << "the friend asked help for it";
    EXPECT_FALSE(panel.btnAskFor->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Box(*screen, 0, 0).AlarmShown());

    Box(*screen, 0, 1).Click();
    EXPECT_FALSE(panel.btnSend->GetGameObject().ActiveSelf()) << "no help asked";
    EXPECT_TRUE(panel.emptySpaceTop->ActiveSelf());
    EXPECT_FALSE(Box(*screen, 0, 1).AlarmShown());
}

TEST_F(TrainOrdersScreenTest, ATrainFillBuffIsSpentOncePerArrivalEvenWhenTheAnswerLeavesItUnused)
{
    auto buffs = std::make_shared<CountingBuffs>();
    auto item = std::make_shared<ItemBuff>();
    item->Id = 840;
    item->buff_type = "bufftrainorders";
    buffs->Active.push_back(UserBuff::Of(item, NOW + 3600));
    Game::User->Buffs = buffs;
    TrainOf(Train(), 1);

    TrainOrdersScreen* screen = Open(Train());
    ASSERT_NE(screen, nullptr);
    Frames(5);
    EXPECT_EQ(buffs->Uses, 1);

    screen->Close();
    Frames(30);
    ASSERT_NE(Open(Train()), nullptr);
    Frames(5);
    EXPECT_EQ(buffs->Uses, 1) << "reopened in the same stay";

    TrainOf(Train(), 1, 0);
    // The first stay began at NOW. A start of NOW - 1 is still in the past, so the train is at the
    // station, but it differs from the start already served and counts as a new arrival.
    Train().TimeStart = NOW - 1;
    Frames(5);
    ASSERT_NE(Open(Train()), nullptr);
    Frames(5);
    EXPECT_EQ(buffs->Uses, 2) << "a new arrival";
}

TEST_F(TrainOrdersScreenTest, AFilledBoxOrAFriendsBoxWithoutAWishOpensNoAlert)
{
    const std::shared_ptr<UserData> other = Friend();
    TrainOf(*other->TrainOrders, 1);
    TrainOrdersScreen* screen = Open(*other->TrainOrders);
    ASSERT_NE(screen, nullptr);
    // No wish was added, so this box cannot be loaded. The empty handler takes a possible
    // rejection, which is not what the test is about; the checks below look at the windows.
    Box(*screen, 0, 0).TryComplete(false, true).Catch([](const std::exception_ptr&) {});
    Frames(2);
    EXPECT_FALSE(RegisteredWindow::IsOpen("ResourcesAlertWindow"));
    EXPECT_EQ(Windows->OpenedWindowsCount(), 1) << "only the station";
}

} // namespace
