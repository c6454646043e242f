// The plug the racing window shows in place of a tab it cannot show: the case
// follows the player's community, the race and its schedules, the late and
// pause texts count down every second, and joining enters the race.

#include "game/UI/Screens/Racing/RacingWindowFixture.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Racing/RacingPlugClip.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Static/Items/ItemCount.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks which texts and buttons the plug shows for a given state of the player's community and
// races. Arrangement comes first, through static helpers that change the shared game state; then
// the window is opened and PlugOf has it show the plug. A table drives the cases one by one, and
// separate tests cover the ticking clock, a join that is sent and a join that is refused.
// Schedules are placed relative to NOW, which makes the expected clocks exact.
constexpr const char* CRLF = "\r\n";

// The using declarations and the helpers are public because the lambdas of the case table, which
// stand outside the class, call them.
class RacingPlugClipTest : public test::RacingWindowFixture {
public:
    using test::RacingFixture::Mine;
    using test::RacingFixture::NOW;
    using test::RacingFixture::StartRace;

    // Schedule 5 of race type 2, starting `start` seconds from now and lasting half an hour.
    static void AddSchedule(std::int64_t start)
    {
        // A negative start gives a race already under way: -60 began a minute ago and has 1740
        // seconds left. The id 5 is what a join later sends as its "tid".
        ApplyRaces(R"({"time": {"5": {"stime": )" + std::to_string(NOW + start) + R"(, "etime": )"
            + std::to_string(NOW + start + 1800) + R"(, "type": 2}}})");
    }
    static void LeaveCommunity()
    {
        ServerUserCommunity none;
        none.Id = "";
        Game::User->Communities->UpdateUserCommunity(&none);
    }
    static void JoinTimeLater() { Game::User->Communities->RacingTime = NOW + 100; }
    static std::string TimeLeft(const std::string& clock) { return Utils::Localize("racing_plug_desc_time_left", {clock}); }

protected:
    RacingPlugClip& PlugOf(RacingWindow& window)
    {
        // ShowPlug is called directly, so a test gets the plug whatever tab the window opened on.
        window.ShowPlug();
        EXPECT_TRUE(Shown(window.contentPlug));
        return *window.plugClip;
    }
};

struct PlugCase {
    const char* name;
    // A plain function pointer, so the lambdas may not capture; it runs inside the test body, when
    // the fixture has already set up the game state.
    void (*arrange)();
    // Texts as keys: a key with "+" is followed by the time-left text of the clock after it.
    std::string text;
    // Empty when no countdown is expected. With an empty text the clock's line stands alone,
    // without a line break before it.
    std::string textClock;
    std::string text2;
    bool enter;
    bool choose;
};

class RacingPlugCaseTest : public RacingPlugClipTest, public ::testing::WithParamInterface<PlugCase> {};

// Names must be unique and hold only letters, digits or underscores, as they become the test
// names. Clocks are the schedule's offset from NOW: 7200 gives 02:00:00 and 3661, which is 3600 +
// 60 + 1, gives 01:01:01.
const std::vector<PlugCase> PLUG_CASES = {
    {"NoCommunity", [] { RacingPlugCaseTest::LeaveCommunity(); }, "racing_plug_desc_without_community", "", "", true, false},
    {"LateWithARaceComing",
        [] {
            RacingPlugCaseTest::StartRace();
            RacingPlugCaseTest::JoinTimeLater();
            RacingPlugCaseTest::AddSchedule(7200);
        },
        "racing_plug_desc_late_comin", "02:00:00", "racing_plug_desc_pause", false, false},
    {"LateWithNoRaceComing",
        [] {
            // The same late player as in the case above but with no schedule, so there is nothing
            // to count down to and both the clock and the pause text go.
            RacingPlugCaseTest::StartRace();
            RacingPlugCaseTest::JoinTimeLater();
        },
        "racing_plug_desc_without_racing", "", "", false, false},
    {"InTimeButLeftOutOfTheRacesMembers",
        [] {
            RacingPlugCaseTest::StartRace();
            // Takes the first participant out of the race while the join time is left alone, so
            // the late text here comes from the missing membership.
            RacingPlugCaseTest::Mine()->Participants.erase(RacingPlugCaseTest::Mine()->Participants.begin());
            RacingPlugCaseTest::AddSchedule(60);
        },
        "racing_plug_desc_late_comin", "00:01:00", "racing_plug_desc_pause", false, false},
    {"NoRaceYetOneToJoin", [] { RacingPlugCaseTest::AddSchedule(-60); }, "", "", "racing_plug_desc_started_type", false, true},
    {"NoRaceYetAPause", [] { RacingPlugCaseTest::AddSchedule(3661); }, "", "01:01:01", "", false, false},
    {"NoRaceAndNoSchedule", [] {}, "racing_plug_desc_without_racing", "", "", false, false},
    {"CountedWithTheMarkersRewardWaiting",
        [] {
            RacingPlugCaseTest::StartRace();
            // A reward waits only for one who ran in the race.
            RacingPlugCaseTest::Mine()->ActiveParticipants.push_back("u42");
            RacingPlugCaseTest::Mine()->EndTime = RacingPlugCaseTest::NOW - 10;
            RacingPlugCaseTest::Mine()->IsCounted = true;
            // One marker offering one item is enough for a waiting reward. The next case leaves
            // this out and gets the countdown to the coming race.
            RacingPlugCaseTest::Mine()->ThresholdsReward = {std::vector<ItemCount>{ItemCount(1, 1)}};
        },
        "racing_plug_desc_racing_finished_reward", "", "", false, false},
    {"CountedWithNothingWaitingAPause",
        [] {
            RacingPlugCaseTest::StartRace();
            RacingPlugCaseTest::Mine()->IsCounted = true;
            RacingPlugCaseTest::AddSchedule(10);
        },
        "", "00:00:10", "", false, false},
};

TEST_P(RacingPlugCaseTest, ShowsTheCasesTextsAndButtons)
{
    const PlugCase& c = GetParam();
    // The state has to be in place before the window opens and the plug picks its case.
    c.arrange();
    RacingWindow* window = Open(true);
    ASSERT_NE(window, nullptr);
    RacingPlugClip& plug = PlugOf(*window);
    std::string text = c.text.empty() ? std::string() : Utils::Localize(c.text);
    if (!c.textClock.empty()) {
        text += (text.empty() ? "" : CRLF) + TimeLeft(c.textClock);
    }
    std::string text2 = c.text2.empty() ? std::string() : Utils::Localize(c.text2);
    if (c.text2 == "racing_plug_desc_started_type") {
        // The one text here that takes a parameter: the name of race type 2, the type AddSchedule
        // writes.
        text2 = Utils::Localize(c.text2, {Utils::Localize("race_type_2_genitive")});
    }
    EXPECT_EQ(TextOf(plug.text), text);
    EXPECT_EQ(TextOf(plug.text2), text2);
    EXPECT_EQ(Shown(plug.enterBtn), c.enter);
    EXPECT_EQ(Shown(plug.chooseBtn), c.choose);
    EXPECT_FALSE(Shown(plug.upgBtn)) << "the player has no animal upgrader";
}

INSTANTIATE_TEST_SUITE_P(Cases, RacingPlugCaseTest, ::testing::ValuesIn(PLUG_CASES),
    [](const ::testing::TestParamInfo<PlugCase>& info) { return std::string(info.param.name); });

TEST_F(RacingPlugClipTest, TheLateAndPauseTextsCountDownEverySecond)
{
    StartRace();
    JoinTimeLater();
    AddSchedule(7200);
    RacingWindow* window = Open(true);
    ASSERT_NE(window, nullptr);
    RacingPlugClip& plug = PlugOf(*window);
    // The clock is moved first and the timer event raised by hand after it, so no real second has
    // to pass: 7200 - 1 = 7199 seconds, shown as 01:59:59.
    SetClock(NOW + 1);
    window->OnTimerEvent.Invoke();
    EXPECT_EQ(TextOf(plug.text), Utils::Localize("racing_plug_desc_late_comin") + CRLF + TimeLeft("01:59:59"));

    // Shown again, the plug keeps one updater, not two.
    window->ShowPlug();
    SetClock(NOW + 2);
    window->OnTimerEvent.Invoke();
    EXPECT_EQ(TextOf(plug.text), Utils::Localize("racing_plug_desc_late_comin") + CRLF + TimeLeft("01:59:58"));
}

TEST_F(RacingPlugClipTest, JoiningWithoutAnAnimalUpgraderEntersTheRaceWithAnimalOne)
{
    AddSchedule(-60);
    // Values other than the reset ones, so that the checks at the end can tell a reset from
    // settings nobody touched.
    Game::User->Settings->SetLastRacingPositions(std::vector<int>{3, 4});
    Game::User->Settings->SetNearestNotifyTaskId(8);
    RacingWindow* window = Open(true);
    ASSERT_NE(window, nullptr);
    RacingPlugClip& plug = PlugOf(*window);
    ASSERT_TRUE(Shown(plug.chooseBtn));
    // The whole way is covered from the button: with no upgrader there is no choice of animal, and
    // the tap leads straight to the command with animal 1.
    Tap(plug.chooseBtn.Get());
    Settle();
    const auto sent = SentCommands("cmmntraceinit");
    // Asserted, not just expected, because the lines below index the first command; Seen() is
    // printed on failure.
    ASSERT_EQ(sent.size(), 1u) << Seen();
    EXPECT_EQ(sent[0]["tid"], 5);
    EXPECT_EQ(sent[0]["aid"], 1);
    EXPECT_EQ(Game::User->Settings->LastRacingPositions(), std::vector<int>{0});
    EXPECT_EQ(Game::User->Settings->NearestNotifyTaskId(), 0);
}

TEST_F(RacingPlugClipTest, JoiningIsRefusedWhileNoRaceIsActive)
{
    // The race starts in ten minutes, so a schedule exists but none is running yet.
    AddSchedule(600);
    Game::User->Settings->SetLastRacingPositions(std::vector<int>{3, 4});
    bool rejected = false;
    // Asks the model directly, past the plug and its buttons. The flag is captured by reference,
    // and Settle lets the rejection arrive before it is read.
    Racing().Init(1).Catch([&rejected](const std::exception_ptr&) { rejected = true; });
    Settle();
    EXPECT_TRUE(rejected);
    EXPECT_TRUE(SentCommands("cmmntraceinit").empty());
    EXPECT_EQ(Game::User->Settings->LastRacingPositions(), (std::vector<int>{3, 4})) << "nothing is reset for a refused join";
}

} // namespace
