// The send confirmation: its first text by the completed wagons, the return
// button that only closes it, and the send button that closes every screen
// before the send-off goes on; the prizes of the wagons not yet filled shown
// grey, as lost by sending now; the character's tile without its art; the
// train's send-off opens it while a wagon is unfilled.

#include "game/UI/Screens/Train/TrainScreenFixture.h"

#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/ConfirmSendTrainPanel.h"
#include "UI/Screens/Train/TrainInfoScreen.h"
#include "UI/Screens/Train/TrainSendScreen.h"
#include "UI/Screens/Train/TrainSkinsRewardsView.h"
#include "User/Train/UserTrainGroup.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TrainSendScreenTest : public test::TrainScreenFixture {
protected:
    // Three one-box wagons at the station, the first `completed` of them filled.
    void AtStation(int completed)
    {
        // Wagons are filled from the front: with `completed` at 1 the marks are true, false,
        // false. Box ids equal wagon ids, as each wagon has one box.
        const auto box = [completed](int wagon) {
            return std::string(R"({"it": {"id": 4, "cnt": 1}, "s": )") + (wagon <= completed ? "true" : "false") + "}";
        };
        // The arrival lies ten seconds back, so the train is in its stay; the rewards are 10, 20
        // and 30 coins for tiers one to three.
        Apply(Train(), R"({"rail": {"1": {"1": )" + box(1) + R"(}, "2": {"2": )" + box(2) + R"(}, "3": {"3": )" + box(3)
                + R"(}}, "rwrd": [[{"id": 1, "cnt": 10}], [{"id": 1, "cnt": 20}], [{"id": 1, "cnt": 30}]], "tm": )"
                + std::to_string(NOW - 10) + R"(, "etm": )" + std::to_string(NOW + 3600) + "}");
    }
    TrainSendScreen* Open()
    {
        // The callback stands for the rest of the send-off, so Sent tells how often the screen let
        // it go on.
        TrainSendScreen* screen = TrainSendScreen::Of(*Windows, Train(), [this] { ++Sent; });
        Frames(2);
        return screen;
    }

    int Sent = 0;
};

TEST_F(TrainSendScreenTest, TheFirstTextFollowsTheCompletedWagons)
{
    for (const auto& [completed, expected] : std::vector<std::pair<int, std::string>>{
             {0, "train_presend_desc_1_0"}, {1, "train_presend_desc_1_1"}, {2, "train_presend_desc_1_2"}}) {
        SCOPED_TRACE(completed);
        AtStation(completed);
        TrainSendScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->panel->text1->GetText(), expected);
        EXPECT_EQ(screen->panel->title->GetText(), "train_presend_title");
        EXPECT_EQ(screen->panel->btnReturn->Text(), "train_presend_continue_load");
        EXPECT_EQ(screen->_title->GetText(), "train_prize");
        // The window is closed and given frames to go before the next count, so that each pass
        // reads a newly opened confirmation.
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(TrainSendScreenTest, AnyOtherCountKeepsTheLayoutsText)
{
    AtStation(0);
    TrainSendScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    // A text that no count produces is written first; if Init(3) set a text, this one would be
    // overwritten.
    screen->panel->text1->SetText("layout");
    screen->panel->Init(3);
    EXPECT_EQ(screen->panel->text1->GetText(), "layout");
}

TEST_F(TrainSendScreenTest, TheCloseButtonsOfTheConfirmationAndTheHelpCloseThem)
{
    AtStation(1);
    ASSERT_NE(Open(), nullptr);
    engine::GameObject* root = &Windows->GetOpenWindow<TrainSendScreen>()->GetGameObject();
    Press(*root, "Content/Panel/closeButton");
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<TrainSendScreen>(), nullptr);
    EXPECT_EQ(Sent, 0);

    ASSERT_NE(TrainInfoScreen::Of(*Windows), nullptr);
    Frames(2);
    // The root is fetched again because the first one belonged to the confirmation that has just
    // closed.
    root = &Windows->GetOpenWindow<TrainInfoScreen>()->GetGameObject();
    Press(*root, "Content/Panel/closeButton");
    Frames(30);
    EXPECT_EQ(Windows->GetOpenWindow<TrainInfoScreen>(), nullptr);
}

TEST_F(TrainSendScreenTest, ReturnOnlyClosesTheConfirmation)
{
    AtStation(1);
    TrainSendScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->GetGameObject(), "Content/Panel/panel/btnReturn");
    Frames(30);

    EXPECT_EQ(Windows->GetOpenWindow<TrainSendScreen>(), nullptr);
    EXPECT_EQ(Sent, 0);
    EXPECT_EQ(Train().CompletedGroupsCount(), 1) << "the train keeps its boxes";
}

TEST_F(TrainSendScreenTest, SendClosesEveryScreenBeforeTheSendOffGoesOn)
{
    AtStation(1);
    TrainSendScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Press(screen->GetGameObject(), "Content/Panel/panel/btnSend");
    // No frame has run since the click, so a send-off counted here would have gone ahead with the
    // windows still open. The thirty frames below let them close.
    EXPECT_EQ(Sent, 0) << "the screens close first";
    Frames(30);

    EXPECT_EQ(Sent, 1);
    EXPECT_EQ(Windows->OpenedWindowsCount(), 0);
}

TEST_F(TrainSendScreenTest, ThePrizesOfTheWagonsNotYetFilledAreGrey)
{
    // A missing cell or icon yields false, so it cannot pass for a grey prize.
    const auto grey = [](const engine::Handle<ItemCountView>& cell) {
        return cell && cell->icon && cell->icon->Material() != engine::UiMaterial::Normal;
    };
    for (int completed : {0, 1, 2}) {
        SCOPED_TRACE(completed);
        AtStation(completed);
        TrainSendScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->_rewards, nullptr);
        ASSERT_EQ(screen->_rewards->_itemLines.size(), 2u);
        for (int tier = 0; tier < 2; ++tier) {
            // Tiers count from 0 here: with one wagon completed, tier 0 keeps its colour and tier
            // 1 is grey.
            EXPECT_EQ(grey(screen->_rewards->_itemLines[tier]), tier >= completed) << "tier " << tier + 1;
        }
        // Tier 3 is grey in all three passes, since at most two wagons are completed. The
        // emptiness check comes first because front() on an empty vector is undefined.
        ASSERT_FALSE(screen->_rewards->ItemsLine3(false).empty());
        EXPECT_TRUE(grey(screen->_rewards->ItemsLine3(false).front())) << "tier 3";
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(TrainSendScreenTest, ACharacterWithoutItsArtLeavesItsNamedTileRatherThanAGap)
{
    AtStation(1);
    TrainSendScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Pers);
    // The frames give the character's tile time to settle before its named node is looked for.
    Frames(10);
    EXPECT_NE(Utils::GetChildComponentByName<engine::RectTransform>(screen->Pers->GetGameObject(), CharacterStandIn::NODE),
        nullptr);
}

TEST_F(TrainSendScreenTest, TheSendOffAsksOnlyWhileAWagonIsUnfilled)
{
    AtStation(1);
    // Wagons 2 and 3 are unfilled, so the train itself has to open the confirmation instead of
    // leaving. No callback is passed, as the test goes no further than the window.
    Train().Send(true, nullptr);
    Frames(2);
    EXPECT_NE(Windows->GetOpenWindow<TrainSendScreen>(), nullptr);
}

} // namespace
