// The forest event's three tutorials on the player's farm: when each is due,
// the texts named after the event's game type, the greeting alone while the
// event cannot be played, the keys row shown but untouchable under its text,
// and the first free reward's lock, single hand, locked track and help; the
// skip window's two choices and the premium offer the event opens.

#include "game/Tutors/Events/SubmarineTutorFixture.h"

#include "Core/Controllers/ForestEventController.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerForest.h"
#include "Tutors/Events/Forest1Tutor.h"
#include "Tutors/Events/ForestFirstRewardTutor.h"
#include "Tutors/Events/ForestKeysTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGame/MiniGamePassMainPremiumWindow.h"
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"
#include "UI/Screens/MiniGame/MiniGameSkipTutorWindow.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameAnimTutorWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyFreeItemClip.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowKeys.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "User/MiniGames/GlobalForest.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the three forest tutorials from a room record written as JSON, the lobby window and the
// number of lollipops held. ForestRoom makes a new GlobalForest and lists it in
// GlobalMiniGames::All, and UpdateRoom then feeds records into that same object. Tutorials are
// started first and the lobby is opened afterwards, so it is the open lobby that sets them going;
// tabs, the chest and bar updates take them further. Flashes gathers the saved keys, and several
// tests clear it just before a step to see what that step alone saves.
constexpr int LOLLIPOP = 1602;
// Threshold 1 needs 10 lollipops; threshold 2 needs 60.
const std::string PASS = R"("thr": {"1": {"cnt": 10, "its": [{"id": 1601, "cnt": 2}]}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 9}]}})";

// Tests share one Forest pointer with the game's list. A test that changes the room in the middle
// of a run must use UpdateRoom, since ForestRoom would put another object in its place.
class ForestTutorsTest : public test::SubmarineTutorFixture {
protected:
    using Keys = std::vector<std::vector<std::string>>;

    ForestTutorsTest()
    {
        // The lollipop item here must be the same number as LOLLIPOP, or the amounts set with Hold
        // would not count toward the thresholds in PASS.
        const auto settings = engine::json::Value::parse(R"({"link_items": {"data": {"lollipop": {"item": 1602},
            "boost_1": {"item": 1606}, "key_1": {"item": 1601}}}})");
        // Both game types get the same settings, so a difference between them in a test comes from
        // the type name alone.
        for (const char* type : {"forest", "hforest"}) {
            Game::Static->UpdateMiniGames("forest", type, "forest_settings.json", &settings);
        }
        // This value is static and outlives the lobby, so it is put back to -1 before a test;
        // otherwise the bar's progress from an earlier test would carry over.
        ForestMainWindowGame::wasProgress = -1;
        ShowFarm();
    }

    // Windows are closed and 30 frames run here, while the base fixture still exists; its own
    // destructor runs after this one.
    ~ForestTutorsTest() override
    {
        Windows->CloseAllScreens();
        Frames(30);
    }

    // A fresh event whose room "f1" of that game type has player 1 "me" with `me`'s
    // extra keys; `playLeft` below 0 puts the room in its counting time.
    void ForestRoom(const std::string& me, std::int64_t playLeft = 3600, const std::string& type = "forest")
    {
        // The member and the global list are set to the same new object before the record goes in,
        // so nothing of an earlier room is left when a test loops over several cases.
        Forest = std::make_shared<GlobalForest>();
        GlobalMiniGames::All["forest"] = Forest;
        UpdateRoom(me, playLeft, type);
    }
    void UpdateRoom(const std::string& me, std::int64_t playLeft = 3600, const std::string& type = "forest")
    {
        // `me` is a piece of JSON without outer braces, put after the "user" entry; the comma is
        // added only when there is something to add. With playLeft 3600 play ends at NOW + 3600
        // and counting at NOW + 7200; with -60 play ended a minute ago while the second time is
        // still ahead, which makes the counting time.
        const std::string text = R"({"id": "f1", "Data": {"game_type": ")" + type + R"(", "etm": )"
            + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + 7200)
            + R"(, "players": {"1": {"user": {"info": {"uid": "me"}})" + (me.empty() ? "" : ", " + me) + "}}}}";
        // A failed assertion leaves this helper only, and the calling test goes on with the old
        // room. The text is printed so that a badly joined piece can be found.
        const auto record = engine::json::FromText<ServerForest>(text);
        ASSERT_TRUE(record.has_value()) << text;
        Forest->Update(&*record);
    }

    ForestMainWindow* OpenLobby(int tab = ForestMainWindow::BM_GAME)
    {
        Windows->ScreenChangeAsync<ForestMainWindow>(false, [tab](ForestMainWindow& lobby) { return lobby.Init(tab); }, true, false)
            .Done();
        // Past the opening animation.
        Frames(40);
        // Read after the frames have run; the tests check it for null before they use the lobby.
        return ForestMainWindow::Instance.Get();
    }

    // The click goes straight into the button's stream, with no pointer and no hit test, so it
    // does not show that a real tap would get through. TakesTaps answers that question.
    static void TapTab(ForestMainWindow& lobby, int id) { lobby.GetBookmark(id)->Button()->onClick().OnNext(engine::Unit{}); }

    // The input's hit test passes through an element whose groups do not block raycasts.
    static bool TakesTaps(const engine::GameObject& element) { return engine::CanvasGroup::StateAt(element).BlocksRaycasts; }

    // Hands that are switched off, themselves or through a parent, are left out, so a hand on a
    // hidden tab does not add to the count.
    static std::vector<TutorHand*> Hands(ForestMainWindow& lobby)
    {
        std::vector<TutorHand*> hands;
        for (TutorHand* hand : lobby.GetGameObject().GetComponentsInChildren<TutorHand>(true)) {
            if (hand->GetGameObject().ActiveInHierarchy()) {
                hands.push_back(hand);
            }
        }
        return hands;
    }
    // Compares places and not parents, by exact equality, so the hand must sit right on the
    // target's position. With no hand the answer is false.
    static bool HandOn(const AbstractTutor& tutor, const engine::GameObject& target)
    {
        const TutorHand* hand = tutor.TutorHand.Get();
        return hand != nullptr && hand->GetTransform().Position() == target.GetTransform().Position();
    }

    // Set from the start so it is never null, yet this first object is not put in the global list;
    // that happens in ForestRoom.
    std::shared_ptr<GlobalForest> Forest = std::make_shared<GlobalForest>();
};

TEST_F(ForestTutorsTest, EachIsDueOnItsOwnKeyWhileTheRoomIsOpenAndTheRewardOnAnUntakenThresholdOne)
{
    EXPECT_FALSE(Forest1Tutor::NeedTutor() || ForestKeysTutor::NeedTutor() || ForestFirstRewardTutor::NeedTutor())
        << "no room";
    // The three flags are the expected NeedTutor answers for the greeting, the keys and the
    // reward, in that order.
    struct Case {
        const char* what;
        std::string room;
        std::int64_t playLeft;
        std::vector<const char*> keys;
        bool first, keysTab, reward;
    };
    // Each row changes one thing from "open room", so a wrong answer points at its cause. For
    // example, taking threshold 1 turns off the reward alone, while a playLeft of -60 turns off
    // all three.
    for (const Case& c : {Case{"open room", PASS, 3600, {}, true, true, true},
             Case{"counting", PASS, -60, {}, false, false, false},
             Case{"greeting seen", PASS, 3600, {"forest_1_tut"}, false, true, true},
             Case{"keys seen", PASS, 3600, {"forest_keys_tut"}, true, false, true},
             Case{"reward seen", PASS, 3600, {"forest_fst_rwrd_tut"}, true, true, false},
             Case{"no threshold 1", R"("thr": {"2": {"cnt": 60}})", 3600, {}, true, true, false},
             Case{"threshold 1 taken", R"("thr": {"1": {"cnt": 10, "end": 1}})", 3600, {}, true, true, false}}) {
        // The reset has to come before SetKeys: without it a key from an earlier row would stay
        // set, and after it the row's own key would be lost.
        Game::User->Settings->ResetForestTutors();
        SetKeys(c.keys);
        ForestRoom(c.room, c.playLeft);
        EXPECT_EQ(Forest1Tutor::NeedTutor(), c.first) << c.what;
        EXPECT_EQ(ForestKeysTutor::NeedTutor(), c.keysTab) << c.what;
        EXPECT_EQ(ForestFirstRewardTutor::NeedTutor(), c.reward) << c.what;
    }
}

TEST_F(ForestTutorsTest, EachEventTypeShowsItsOwnTextsAndTheGreetingStoresItsKeyAloneBeforeTheAnimatedTutorial)
{
    for (const std::string type : {"forest", "hforest"}) {
        Game::User->Settings->ResetForestTutors();
        ForestRoom(PASS, 3600, type);
        // Both tutorials are started before the lobby opens. The greeting takes the board, and the
        // keys tutorial stays waiting until its tab is tapped.
        const auto greeting = StartTutor<Forest1Tutor>();
        const auto keys = StartTutor<ForestKeysTutor>();
        ForestMainWindow* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr) << type;
        EXPECT_EQ(Forest1Tutor::HEAD(), "head_" + type);
        // For "hforest" this expects "hforest_tut_start", so a text fixed to one game type fails
        // in the second pass.
        EXPECT_EQ(LineText(), type + "_tut_start");
        EXPECT_FLOAT_EQ(Line()->BlockTanner->GetColor().a, 0) << "a clear backdrop";
        EXPECT_EQ(greeting->TutorHand.Get(), nullptr) << "no hand";
        // Cleared right before the line closes. Comparing the whole list afterwards then proves
        // that the close saved one key in a single call with nothing beside it.
        Flashes.clear();
        CloseLine();
        EXPECT_EQ(Flashes, (Keys{{"forest_1_tut"}})) << type;
        EXPECT_TRUE(greeting->Disposed);
        ForestGameAnimTutorWindow* anim = Windows->GetOpenWindow<ForestGameAnimTutorWindow>();
        ASSERT_NE(anim, nullptr) << type << ": the animated tutorial follows";
        anim->Close();
        Frames(40);

        TapTab(*lobby, ForestMainWindow::BM_KEYS);
        EXPECT_EQ(LineText(), type + "_tut_keys");
        CloseLine();
        EXPECT_TRUE(keys->Disposed) << type;
        Windows->CloseAllScreens();
        Frames(40);
    }
}

TEST_F(ForestTutorsTest, WhileTheEventCannotBePlayedOnlyTheGreetingShowsAndTheOthersEndUnsaved)
{
    ForestRoom(PASS);
    // Ten lollipops are exactly what threshold 1 needs, so the reward tutorial has the score it
    // wants and the room's time is what ends it.
    Hold(LOLLIPOP, 10);
    const auto greeting = StartTutor<Forest1Tutor>();
    const auto keys = StartTutor<ForestKeysTutor>();
    const auto reward = StartTutor<ForestFirstRewardTutor>();
    // The tutorials began in a playable room; the same room now moves to its counting time before
    // the lobby opens. This tests the check made when the lobby is there, not the one for
    // starting.
    UpdateRoom(PASS, -60);
    Flashes.clear();
    ForestMainWindow* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LineText(), "forest_tut_start");
    EXPECT_FALSE(greeting->Disposed);
    EXPECT_TRUE(keys->Disposed);
    EXPECT_TRUE(reward->Disposed);
    EXPECT_TRUE(lobby->CanClose.Value()) << "no lock";
    EXPECT_TRUE(Hands(*lobby).empty());
    EXPECT_TRUE(Flashes.empty());
    // Both flags must be 0 for the sum to be 0. Ending without a save keeps the tutorials due for
    // a later event.
    EXPECT_EQ(Flag("forest_keys_tut") + Flag("forest_fst_rwrd_tut"), 0) << "both wait for a playable event";
}

TEST_F(ForestTutorsTest, TheKeysTextLiftsTheKeyItemsWhichTakeNoTapsUntilItIsReadThenWorkInPlace)
{
    ForestRoom(PASS);
    const auto tutor = StartTutor<ForestKeysTutor>();
    ForestMainWindow* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LineText(), "") << "nothing on the board";
    engine::GameObject& row = *lobby->keysContent->itemsContainer;
    engine::GameObject* rowParent = row.Parent();
    const int rowIndex = row.GetSiblingIndex();
    const engine::GameObject& info = lobby->keysContent->freeKeyItem->infoBtn->GetGameObject();
    // Taps must get through before the lift, or the later check that they do not would prove
    // nothing. One button stands for the whole row.
    ASSERT_TRUE(TakesTaps(info));

    TapTab(*lobby, ForestMainWindow::BM_KEYS);
    Frames(5);
    EXPECT_EQ(LineText(), "forest_tut_keys");
    EXPECT_EQ(row.Parent(), &Line()->GetGameObject()) << "the row is shown above the backdrop";
    EXPECT_FLOAT_EQ(Line()->BlockTanner->GetColor().a, 0.5f);
    EXPECT_FALSE(TakesTaps(info)) << "the lifted row takes no taps";

    CloseLine();
    // Parent and index are both compared with the values noted before the tab was tapped, so the
    // row returns to its old place among its siblings and not to the end.
    EXPECT_EQ(row.Parent(), rowParent);
    EXPECT_EQ(row.GetSiblingIndex(), rowIndex);
    EXPECT_EQ(Flashes, (Keys{{"forest_keys_tut"}}));
    EXPECT_TRUE(tutor->Disposed);
    EXPECT_TRUE(TakesTaps(info)) << "back in place the row works";
}

TEST_F(ForestTutorsTest, TheRewardWaitsForTheScoreThenShowsOneHandOverManyBarUpdates)
{
    ForestRoom(PASS);
    // Nine against the ten needed is the nearest miss, so a check that is off by one would show up
    // as a lock or a hand.
    Hold(LOLLIPOP, 9);
    const auto tutor = StartTutor<ForestFirstRewardTutor>();
    ForestMainWindow* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    ForestMainWindowGame& game = *lobby->gameContent;
    EXPECT_TRUE(lobby->CanClose.Value()) << "one lollipop short: no lock";
    EXPECT_TRUE(lobby->GetBookmark(ForestMainWindow::BM_KEYS)->Button()->ButtonEnabled());
    EXPECT_TRUE(Hands(*lobby).empty());

    Hold(LOLLIPOP, 10);
    // Four updates with 60 frames between them leave time for a hand after each one. If an update
    // added its own hand, up to four would be counted below.
    for (int update = 0; update < 4; ++update) {
        game.UpdateProgressBar().Done();
        Frames(60);
    }
    EXPECT_EQ(Hands(*lobby).size(), 1u) << "one hand however often the bar updates";
    EXPECT_TRUE(HandOn(*tutor, *game.chestButton));
    // While the hand points at the chest, closing, the keys tab and the help button are all shut,
    // which leaves the chest as the way on. Nothing is saved yet, as the reward has not been
    // taken.
    EXPECT_FALSE(lobby->CanClose.Value());
    EXPECT_FALSE(lobby->GetBookmark(ForestMainWindow::BM_KEYS)->Button()->ButtonEnabled());
    EXPECT_FALSE(lobby->helpBtn->ButtonEnabled());
    EXPECT_TRUE(Flashes.empty());
}

TEST_F(ForestTutorsTest, TheChestLeadsToThresholdOnesFreeChestOnALockedTrackAndTheRewardBringsTheHelpUnlessPremium)
{
    for (const bool premium : {false, true}) {
        Game::User->Settings->ResetForestTutors();
        // The premium mark is joined on as one more entry beside "thr", in the form UpdateRoom
        // expects.
        ForestRoom(PASS + (premium ? R"(, "prm": 1)" : ""));
        Hold(LOLLIPOP, 10);
        const auto tutor = StartTutor<ForestFirstRewardTutor>();
        ForestMainWindow* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        ForestMainWindowGame& game = *lobby->gameContent;
        ASSERT_TRUE(HandOn(*tutor, *game.chestButton)) << "reachable at once";
        game.OnChestClick();
        // The tab change and the hand's move to the track take time; the 150 frames cover both
        // before the track is read.
        Frames(150);
        ASSERT_EQ(lobby->CurrentBookmark(), ForestMainWindow::BM_REWARDS);
        ForestMainWindowRewardsScrollController& track = *lobby->rewardContent->scrollController;
        MiniGameMainPassThresholdItem* first = track.GetThresholdItemById(1);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(track.IsLocked());
        EXPECT_TRUE(HandOn(*tutor, first->freeChest->takeButton->GetGameObject()));
        // The bar is updated again while the rewards tab is open: the tutorial has moved on from
        // the chest, so the count must stay at one.
        game.UpdateProgressBar().Done();
        Frames(60);
        EXPECT_EQ(Hands(*lobby).size(), 1u) << "the bar no longer brings hands";

        Flashes.clear();
        first->freeChest->takeButton->onClick().OnNext(engine::Unit{});
        // Checked with no frame in between: the save, the end of the tutorial and both unlocks
        // happen within the click, and only the help comes later.
        EXPECT_EQ(Flashes, (Keys{{"forest_fst_rwrd_tut"}})) << "premium " << premium;
        EXPECT_TRUE(tutor->Disposed);
        EXPECT_TRUE(lobby->CanClose.Value());
        EXPECT_FALSE(track.IsLocked());
        Frames(5);
        EXPECT_EQ(Windows->GetOpenWindow<MiniGamePremiumHelpWindow>(), nullptr) << "the help waits half a second";
        // The two waits stand on either side of the half second: no help after 5 frames, and after
        // 45 in total it is open, unless the player has premium.
        Frames(40);
        EXPECT_EQ(Windows->GetOpenWindow<MiniGamePremiumHelpWindow>() != nullptr, !premium) << "premium " << premium;
        Windows->CloseAllScreens();
        Frames(40);
    }
}

TEST_F(ForestTutorsTest, TheSkipWindowEitherPlaysTheTutorialsAgainOrCompletesThem)
{
    struct Case {
        bool replay;
        std::vector<const char*> keys;
    };
    // The rows start from opposite sides on purpose. Replay begins with all three keys set, so
    // being due again proves they were cleared; skip begins with none set, so not being due proves
    // they were stored.
    for (const Case& c : {Case{true, {"forest_1_tut", "forest_keys_tut", "forest_fst_rwrd_tut"}}, Case{false, {}}}) {
        Game::User->Settings->ResetForestTutors();
        SetKeys(c.keys);
        ForestRoom(PASS);
        ForestEventController::ShowSkipTutor();
        Frames(20);
        MiniGameSkipTutorWindow* skip = Windows->GetOpenWindow<MiniGameSkipTutorWindow>();
        ASSERT_NE(skip, nullptr) << c.replay;
        c.replay ? skip->OnTutorClick() : skip->OnSkipClick();
        Frames(20);
        EXPECT_EQ(Forest1Tutor::NeedTutor(), c.replay) << c.replay;
        EXPECT_EQ(ForestKeysTutor::NeedTutor(), c.replay) << c.replay;
        Windows->CloseAllScreens();
        Frames(30);
    }
}

TEST_F(ForestTutorsTest, ThePremiumOfferOpensTheEventsPassWindow)
{
    ForestRoom(PASS);
    // Neither argument is needed for the window to open.
    ForestEventController::ShowPremiumWindow(nullptr, nullptr);
    Frames(20);
    EXPECT_NE(Windows->GetOpenWindow<MiniGamePassMainPremiumWindow>(), nullptr);
}

} // namespace
