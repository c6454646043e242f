// The pass track on the submarine lobby's layout, with the premium window and
// the claims recorded: the bar's geometry, the catch-up that lights what the
// bar passes, the chests with and without the pass, the free take and the
// premium offer once a run.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The submarine's track with the premium window and the claims recorded.
class RecordingTrack : public SubmarineMainWindowRewardsScrollController {
public:
    // The answer CanClickItem gives for every item, so a test can block clicks as the game's
    // tutorial would.
    bool AllowClicks = true;
    int PremiumWindows = 0;
    std::function<void()> OnClose;
    std::vector<std::pair<int, bool>> Claims;

protected:
    bool CanClickItem(ThresholdItem&, bool) override { return AllowClicks; }
    void ShowPremiumWindow(std::function<void()>, std::function<void()> onClose) override
    {
        // No window is opened: the call is counted and the close callback kept without being run,
        // so the track sees no closing.
        ++PremiumWindows;
        OnClose = std::move(onClose);
    }
    engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium) override
    {
        Claims.emplace_back(threshold->Id, isPremium);
        // The claim is recorded first and then refused, so a chest that changes afterwards did so
        // without a successful answer.
        return engine::Promise<Answer>::Rejected(std::make_exception_ptr(std::runtime_error("refused here")));
    }
};

// Each test describes a room in JSON, builds a track on the lobby's real layout and compares
// positions, widths and chest states with numbers worked out from the constants below. The room
// has to be made before Track, which reads the current one.
class MiniGameMainWindowRewardsScrollControllerTest : public test::SubmarineEventFixture {
protected:
    // Items stand 290 apart from x 160; the bar starts at x 40.
    static constexpr float FIRST_X = 160;
    static constexpr float STEP = 290;
    static constexpr float BAR_START = 40;

    MiniGameMainWindowRewardsScrollControllerTest()
    {
        StoreFiles();
        // The flag is static and shared by all tracks, so it is cleared before and after each
        // test; left set, it would stop the premium offer in a later one.
        MiniGameMainWindowRewardsScrollController::WAS_PREMIUM_SHOWED = false;
    }

    ~MiniGameMainWindowRewardsScrollControllerTest() override
    {
        MiniGameMainWindowRewardsScrollController::WAS_PREMIUM_SHOWED = false;
    }

    // Thresholds needing 0, 60 and 150; the third has no premium reward.
    void PassRoom(const std::string& extra = "")
    {
        // The free rewards are under "thr" and the premium ones under "prm_thr", matched by id.
        // The extra text goes right after a closing brace, so it has to start with a comma unless
        // it is empty.
        Room(R"("thr": {"1": {"cnt": 0, "its": [{"id": 1601, "cnt": 2}]}, "2": {"cnt": 60, "its": [{"id": 1, "cnt": 9}]},
            "3": {"cnt": 150, "its": [{"id": 1, "cnt": 20}]}},
            "prm_thr": {"1": {"cnt": 0, "its": [{"id": 2, "cnt": 1}]}, "2": {"cnt": 60, "its": [{"id": 2, "cnt": 3}]}})"
            + extra);
    }

    // The lobby's layout with this track on its node, built for a score shown up to `wasScore`.
    RecordingTrack& Track(int wasScore)
    {
        const auto lobby = WindowTemplates::Load("Windows/SubmarineMainWindow");
        EXPECT_TRUE(lobby.has_value());
        engine::GameObject& root = lobby->Instantiate();
        engine::GameObject* node = root.Find("Panel/rewardContent/scrollController");
        EXPECT_NE(node, nullptr);
        auto& track = node->AddComponent<RecordingTrack>();
        // The shown score is set before Init, because the track takes its starting bar and its lit
        // chests from it.
        SubmarineEventController::Current()->SetWasLastAnimScore(wasScore);
        track.Init(SubmarineEventController::Current());
        return track;
    }

    // A missing node counts as not shown, so the tests can ask about parts a chest may lack
    // without checking for null first.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return Shown(node.Get()); }
    template <class C>
    static bool Shown(const engine::Handle<C>& part)
    {
        return part.Get() != nullptr && part->GetGameObject().ActiveSelf();
    }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
};

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, TheBarRunsBetweenTheItemsAndEndsOnTheLastBeyondIt)
{
    PassRoom();
    RecordingTrack& track = Track(0);
    ASSERT_EQ(track.thresholdItems.size(), 3u);
    for (int id = 1; id <= 3; ++id) {
        // The ids start at 1, so the items stand at 160, 450 and 740.
        EXPECT_FLOAT_EQ(track.GetThresholdXById(id), FIRST_X + STEP * static_cast<float>(id - 1)) << id;
    }
    struct Case {
        int count;
        int x;
    };
    // A count of 0 gives the bar's start at 40, not the first item's 160, though that item needs
    // 0. Between items the place is linear: 30 is half of 60, so 160 + 145 = 305, and 105 is
    // half-way from 60 to 150, so 450 + 145 = 595. Beyond 150 it stays at 740.
    for (const Case& c : {Case{0, 40}, Case{30, 305}, Case{60, 450}, Case{105, 595}, Case{150, 740}, Case{153, 740},
             Case{400, 740}}) {
        EXPECT_EQ(track.GetXByCount(c.count), c.x) << c.count;
        // The width is measured from the bar's start, so a count of 30 gives 305 - 40 = 265.
        EXPECT_EQ(track.GetBarWidthByCount(c.count), c.x - static_cast<int>(BAR_START)) << c.count;
    }
    // The last item's x less the bar's start: 740 - 40 = 700.
    EXPECT_EQ(track.bar()->SizeDelta().x, 700) << "the track is as long as the bar at the last threshold";
    EXPECT_EQ(track.progressBar->SizeDelta().x, 0) << "a score of 0 under a first threshold that needs nothing";
}

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, ABarBelowAFirstThresholdThatNeedsSomethingStartsAtTheTrack)
{
    Room(R"("thr": {"1": {"cnt": 10, "its": [{"id": 1, "cnt": 1}]}, "2": {"cnt": 20, "its": [{"id": 1, "cnt": 1}]}})");
    RecordingTrack& track = Track(0);
    EXPECT_EQ(track.GetXByCount(0), 40);
    // The first item needs 10 and stands at 160, so 5 covers half of the 120 from the bar's start:
    // 40 + 60 = 100.
    EXPECT_EQ(track.GetXByCount(5), 100) << "half-way from the track's start to the first item";
    EXPECT_EQ(track.GetBarWidthByCount(5), 60);
}

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, TheCatchUpLightsEachPassedThresholdOnceInOrderAndEndsOnTheLastItem)
{
    PassRoom();
    RecordingTrack& track = Track(0);
    // A visible take button on the free chest is the sign that its threshold has been lit and its
    // reward not yet taken.
    const auto taking = [&track](int id) { return Shown(track.GetThresholdItemById(id)->freeChest->takeButton); };
    ASSERT_TRUE(taking(1)) << "reached by the score the bar shows";
    ASSERT_FALSE(taking(2));

    // The score rises to 400 while the track still shows 0, so the update has to pass the
    // thresholds at 60 and 150.
    Hold(COIN, 400);
    bool animated = false;
    bool settled = false;
    track.OnScoreUpdate().Done([&](bool value) {
        animated = value;
        settled = true;
    });
    EXPECT_TRUE(track.IsLocked()) << "no scrolling while the bar grows";
    std::map<int, int> litAt;
    int frame = 0;
    // The limit of 400 frames turns a promise that never settles into a failed check instead of an
    // endless loop.
    for (; frame < 400 && !settled; ++frame) {
        Frame();
        for (int id : {2, 3}) {
            // Only the first frame in which a chest is lit is kept, so later frames do not
            // overwrite it.
            if (taking(id) && litAt.count(id) == 0) {
                litAt[id] = frame;
            }
        }
    }
    ASSERT_TRUE(settled);
    EXPECT_TRUE(animated);
    ASSERT_EQ(litAt.size(), 2u);
    EXPECT_LT(litAt[2], litAt[3]) << "lit in strip order as the bar passed them";
    // The loop raises the counter once more after settling, so the promise settled in frame - 1.
    // The third chest must be lit before that frame.
    EXPECT_LT(litAt[3], frame - 1) << "lit by the bar, not by the final update";
    EXPECT_FALSE(track.IsLocked());
    EXPECT_EQ(track.progressBar->SizeDelta().x, 700) << "beyond the last threshold the bar ends on its item";
    EXPECT_EQ(SubmarineEventController::Current()->wasLastAnimScore(), 400);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_TRUE(Shown(track.GetThresholdItemById(id)->activeImage)) << id;
    }

    bool again = true;
    // The shown score already equals the current one, so the promise has to settle at once, with
    // no frame run. The variable starts as true so that an unsettled promise fails the check.
    track.OnScoreUpdate().Done([&again](bool value) { again = value; });
    EXPECT_FALSE(again) << "nothing new to show";
}

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, WithoutThePassAReachedPremiumChestGlowsAndOpensThePremiumWindow)
{
    PassRoom();
    Hold(COIN, 100);
    // The held and the shown score are both 100, so nothing is left to catch up: the thresholds at
    // 0 and 60 are reached and the one at 150 is not.
    RecordingTrack& track = Track(100);
    MiniGamePassChest& premium = *track.GetThresholdItemById(2)->premiumChest;
    // A glow without a take button is the state of a reached premium reward that the player has
    // not paid for; the free chest of the same threshold can be taken.
    EXPECT_TRUE(Shown(premium.glow));
    EXPECT_FALSE(Shown(premium.takeButton));
    EXPECT_TRUE(Shown(track.GetThresholdItemById(2)->freeChest->takeButton));
    EXPECT_FALSE(Shown(track.GetThresholdItemById(3)->premiumChest)) << "a threshold without a premium reward";
    EXPECT_FALSE(Shown(track.GetThresholdItemById(3)->freeChest->glow)) << "not reached";

    Tap(*premium.button);
    EXPECT_EQ(track.PremiumWindows, 1);
    track.AllowClicks = false;
    Tap(*premium.button);
    EXPECT_EQ(track.PremiumWindows, 1) << "the game's tutorial keeps the chest shut";
    // A tap on the premium chest leads to the offer and sends no claim.
    EXPECT_TRUE(track.Claims.empty());
}

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, AFreeTakeClaimsRunsTheOneShotCallbackAndTicksEvenWhenRefused)
{
    PassRoom();
    Hold(COIN, 100);
    RecordingTrack& track = Track(100);
    int callbacks = 0;
    // Set once and followed by two claims, the callback must run only for the first.
    track.SetOnFreeRewardCallback([&callbacks] { ++callbacks; });
    MiniGamePassChest& chest = *track.GetThresholdItemById(2)->freeChest;
    // The first claim goes through the take button and the second through the chest itself, so
    // both ways in are covered. The list keeps the order of the taps, with false for a free
    // reward.
    Tap(*chest.takeButton);
    Tap(*track.GetThresholdItemById(1)->freeChest->button);
    EXPECT_EQ(track.Claims, (std::vector<std::pair<int, bool>>{{2, false}, {1, false}}));
    EXPECT_EQ(callbacks, 1);
    Frames(40);
    // The claim was refused, yet the tick is shown and the take button and pulse are gone, so the
    // chest's look does not wait for a good answer.
    EXPECT_TRUE(Shown(chest.tickImage));
    EXPECT_FALSE(Shown(chest.takeButton));
    EXPECT_FALSE(track.GetThresholdItemById(2)->IsPulsing(chest.itemCount->GetGameObject()));

    track.AllowClicks = false;
    Tap(*track.GetThresholdItemById(3)->freeChest->button);
    EXPECT_EQ(track.Claims.size(), 2u) << "not reached";
}

TEST_F(MiniGameMainWindowRewardsScrollControllerTest, ThePremiumPassIsOfferedOnceARunWhenEveryFreeRewardIsTaken)
{
    struct Case {
        const char* what;
        std::string room;
        int windows;
    };
    // The outer text is left open so each case can add its own "prm" value. An "end" of 1 marks a
    // free reward as taken.
    const std::string allTaken = R"("thr": {"1": {"cnt": 0, "end": 1, "its": [{"id": 1, "cnt": 1}]}, "2": {"cnt": 60, "end": 1, "its": [{"id": 1, "cnt": 1}]}},
        "prm_thr": {"1": {"cnt": 0, "its": [{"id": 2, "cnt": 1}]}})";
    const std::string oneLeft = R"("thr": {"1": {"cnt": 0, "end": 1, "its": [{"id": 1, "cnt": 1}]}, "2": {"cnt": 60, "end": 0, "its": [{"id": 1, "cnt": 1}]}})";
    for (const Case& c : {Case{"a free reward left", oneLeft + R"(, "prm": 0)", 0},
             Case{"the pass bought", allTaken + R"(, "prm": 1)", 0}, Case{"every free reward taken", allTaken + R"(, "prm": 0)", 1}}) {
        // Cleared for each case, so that the result depends on its own room and not on an offer
        // made earlier.
        MiniGameMainWindowRewardsScrollController::WAS_PREMIUM_SHOWED = false;
        Room(c.room);
        RecordingTrack& track = Track(0);
        track.CheckReward().Done();
        // The second call must not offer again: the last case expects one window after two checks.
        track.CheckReward().Done();
        EXPECT_EQ(track.PremiumWindows, c.windows) << c.what;
    }
    // The flag is left as the last case set it, so a new track over the same room, which would
    // qualify for the offer, stays silent.
    RecordingTrack& later = Track(0);
    later.CheckReward().Done();
    EXPECT_EQ(later.PremiumWindows, 0) << "never again in this run, on any track";
}

} // namespace
