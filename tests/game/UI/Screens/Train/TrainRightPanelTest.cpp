// The station's right-hand column: the countdown to the arrival with its
// units, the buttons by the speed-up price and advert point 46, the advert
// layout, and the send and speed-up actions that check their moment again.

#include "game/UI/Screens/Train/TrainScreenFixture.h"

#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/Screens/Train/TrainRightPanel.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrder.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TrainRightPanelTest : public test::TrainScreenFixture {
protected:
    // Attaches the panel to the right column of the station screen's layout, without the screen
    // itself. It also sets _root, which At and Visible read, so it must be called before them.
    TrainRightPanel& Panel()
    {
        engine::GameObject& layout = Layout("Windows/TrainOrdersScreen");
        _root = layout.Find("Panel/rightPanel");
        EXPECT_NE(_root, nullptr);
        return _root->AddComponent<TrainRightPanel>();
    }
    // Zero or a negative value puts the arrival at or before the clock, which makes a train at the
    // station; the stay ends an hour after the arrival.
    void Waiting(std::int64_t seconds)
    {
        Apply(Train(), R"({"rail": {"1": {"1": {"it": {"id": 4, "cnt": 1}}}}, "tm": )" + std::to_string(NOW + seconds)
                + R"(, "etm": )" + std::to_string(NOW + seconds + 3600) + "}");
    }
    std::string At(const char* path) const { return TextAt(*_root, path); }
    bool Visible(const char* path) const { return Shown(*_root, path); }

    engine::GameObject* _root = nullptr;
};

TEST_F(TrainRightPanelTest, TheCountdownShowsHoursAndMinutesOrMinutesAndSecondsInTheLastHour)
{
    // 3900 s is 1 h 5 min. 3570 s is under an hour, so the same two fields move down a unit to 59
    // min 30 s. 90000 s is 25 h and shows 01 once the day is taken off.
    struct Case {
        std::int64_t left;
        const char* hours;
        const char* mins;
        const char* hoursName;
        const char* minsName;
    };
    // Whole days are dropped, as the wait's hours part counts within a day.
    const Case cases[] = {
        {3900, "01", "05", "h", "m"},
        {3570, "59", "30", "m", "s"},
        {90000, "01", "00", "h", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        Waiting(c.left);
        TrainRightPanel& panel = Panel();
        panel.Init(Train(), nullptr);
        EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/hours"), c.hours);
        EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/mins"), c.mins);
        EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/hoursName"), c.hoursName);
        EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/minsName"), c.minsName);
    }
}

TEST_F(TrainRightPanelTest, TheUnitsSwitchWhenTheLastHourBegins)
{
    Waiting(3601);
    TrainRightPanel& panel = Panel();
    panel.Init(Train(), nullptr);
    ASSERT_EQ(At("waitContainer/timeWaitContainer/timeContainer/hoursName"), "h");

    // One second over the hour becomes 3599 s, that is 59 min 59 s. No frames run in this test, so
    // the refresh is called by hand.
    GameTime::UpdateFromServer(NOW + 2);
    panel.RefreshTimer();
    EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/hours"), "59");
    EXPECT_EQ(At("waitContainer/timeWaitContainer/timeContainer/minsName"), "s");
}

TEST_F(TrainRightPanelTest, WhileTheTrainWaitsTheSpeedUpsShowAndTheAdvertMovesTheLayout)
{
    Waiting(3600);
    TrainRightPanel& panel = Panel();
    panel.Init(Train(), nullptr);
    // Both values are taken before the advert is ready, because the later checks compare shifts
    // from this starting layout and not fixed places.
    const float titleY = engine::RectTransform::Ensure(*_root->Find("waitContainer/waitTitle")).AnchoredPosition().y;
    const float backHeight = panel.backImageFill->SizeDelta().y;
    EXPECT_TRUE(Visible("waitContainer"));
    EXPECT_FALSE(Visible("arrivedContainer"));
    EXPECT_EQ(panel.SpeedupPrice.Value(), 10) << "an hour of a two-hour period priced 20";
    EXPECT_TRUE(Visible("waitContainer/btnSpeedup"));
    EXPECT_FALSE(Visible("waitContainer/btnSpeedupAdv"));
    EXPECT_FALSE(Visible("arrivedContainer/btnSend"));

    AdvertReady(UserAdType::AD_REWARD_TRAIN_NEXT_TRAIN);
    panel.RefreshPanel();
    // Refreshing twice proves that the shift is applied from the resting layout and does not add
    // up with each call: the title must move by one WAITING_TITLE_DELTA, not two.
    panel.RefreshButtons();
    panel.RefreshButtons();
    EXPECT_TRUE(Visible("waitContainer/btnSpeedupAdv"));
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(*_root->Find("waitContainer/waitTitle")).AnchoredPosition().y,
        titleY + TrainRightPanel::WAITING_TITLE_DELTA);
    EXPECT_FLOAT_EQ(panel.backImageFill->SizeDelta().y, backHeight - TrainRightPanel::BACK_IMAGE_SIZE_DELTA);
}

TEST_F(TrainRightPanelTest, AtTheStationOnlyTheSendButtonAndTheRewardsShow)
{
    Waiting(0);
    TrainRightPanel& panel = Panel();
    panel.Init(Train(), nullptr);
    panel.RefreshPanelFromScreen();

    EXPECT_TRUE(panel.Arrived());
    EXPECT_TRUE(Visible("arrivedContainer/btnSend"));
    EXPECT_FALSE(Visible("waitContainer"));
    EXPECT_EQ(At("arrivedContainer/_fullTimeString"), TextFormatting::GetCharNumericTime(3600, true, 2))
        << "the time left at the station, not the wait";
}

TEST_F(TrainRightPanelTest, AFriendsTrainHasNoButtons)
{
    const std::shared_ptr<UserData> other = Friend();
    UserTrainOrders& friendTrain = *other->TrainOrders;
    Apply(friendTrain, R"({"tm": )" + std::to_string(NOW + 600) + "}");
    TrainRightPanel& panel = Panel();
    panel.Init(friendTrain, nullptr);

    // The friend's train is still 600 s away, a moment at which the player's own train would offer
    // the speed-up.
    EXPECT_FALSE(Visible("waitContainer/btnSpeedup"));
    EXPECT_FALSE(Visible("waitContainer/btnSpeedupAdv"));
    EXPECT_FALSE(Visible("arrivedContainer/btnSend"));
}

TEST_F(TrainRightPanelTest, ButtonsActOnlyAtTheirMoment)
{
    Waiting(600);
    TrainRightPanel& panel = Panel();
    panel.Init(Train(), nullptr);
    // The handler is called directly, past the hidden button, so the check of the moment has to
    // sit in the handler itself.
    panel.OnSend();
    EXPECT_FALSE(Windows->GetOpenWindow<AbstractWindow>()) << "no send while the train is on its way";

    Waiting(-10);
    // This section carries only a box and no arrival time; the last check of the test confirms
    // that the train still counts as arrived.
    Apply(Train(), R"({"rail": {"1": {"2": {"it": {"id": 5, "cnt": 1}}}}})");
    panel.OnSpeedUp();
    panel.OnSpeedUpAdvert();
    EXPECT_TRUE(Adverts().Shown.empty()) << "no speed-up at the station";
    EXPECT_EQ(Train().TimeLeftToStart(), 0);
}

} // namespace
