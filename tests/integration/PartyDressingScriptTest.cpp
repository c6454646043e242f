// The party's dressing room on the island, as a player meets it: two guests
// wait for clothes, the face row switches between them, each dressing pays its
// coupons and completes the guest's wish on the server, and with the golden
// needle bought every outfit brings a pass star the server keeps. Its first
// lesson has the host speak in the dialogue, then closes the room after the
// first dressing; its second, for a guest whose outfit the player cannot pay,
// opens the way to the beauty salon.

#include "integration/HudOfferIcons.h"
#include "integration/ScreenScriptFixture.h"

#include "UI/General/ItemCountView.h"
#include "UI/OffersController.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "UI/Screens/Party/PartyDressWindow.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/Utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The party's key in the saved record's "story_actions", where it is looked up as a string.
constexpr int PARTY = 1551;
// Ends with a slash, so the tests append a child's name directly. It must stay defined above FACE,
// which is built from it when the statics are initialised in order of definition.
const std::string PANEL = "PartyDressWindow/Content/Panel/";
// With [1] or [2] added it names one of the two waiting guests' faces; the bare path is tapped
// once the first guest has been dressed.
const std::string FACE = PANEL + "scrollRect/faceContent/PartyGuestAvatar";

// The base of all the dressing tests: gtest builds a new fixture for every test and screen size,
// and GetParam() gives the size to load at.
class PartyDressingScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // The defaults let gtest construct the fixture without arguments; DressingScenario passes its
    // own pair.
    PartyDressingScriptTest(const std::string& name = "party_dressing", const std::string& scenario = "party-dressing")
        : ScreenScriptFixture(name, scenario)
    {
    }

    // From the home farm to the island's dressing tent, whose window waits for its button.
    static std::string ToTheDressingRoom()
    {
        // The fragment ends with a newline, so the next command can be appended as it is. Waiting
        // for the apply button keeps later taps from coming before the window is there.
        return hud_offers::TapIcon("panelLeft", "OfferIconParty") + "wait 5\npinch 640 360 500 250 0.5\nwait 1\ntap-cell 8 9\n"
            + "wait-ui " + PANEL + "applyButton\nwait 1\n";
    }
    // Asks for the saved record on each call, so call it only after UntilAnswered has seen the
    // command whose effect is checked. The guest is the string key of the party's task.
    engine::json::Value Subtasks(const std::string& guest) const
    {
        return FarmScriptRun::SavedRecord(_server)["story_actions"][std::to_string(PARTY)]["task"][guest]["data"]["subtasks"];
    }
};

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

TEST_P(PartyDressingScriptTest, EachWaitingGuestIsDressedInTurnForItsCoupons)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, ToTheDressingRoom() + "screenshot " + GetParam().Shot("party_dressing_row") + "\n"));
    const auto lani = view.UiElementScreenRect(FACE + "[1]");
    const auto kai = view.UiElementScreenRect(FACE + "[2]");
    const auto coupons = view.UiElementScreenRect(PANEL + "couponCounter/label");
    ASSERT_TRUE(lani && kai && coupons) << "a face for each waiting guest, and the coupons' caption";
    EXPECT_FALSE(Overlap(*lani, *kai)) << "the faces stand side by side";
    const auto row = view.UiElementScreenRect(PANEL + "scrollRect");
    ASSERT_TRUE(row);
    EXPECT_FALSE(Overlap(*row, *coupons)) << "the row leaves the coupons' caption whole";

    // No face is tapped before this, so the button dresses the guest the room opened on.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + PANEL + "applyButton\nwait 3\nscreenshot " + GetParam().Shot("party_dressing_done")
            + "\n"));
    const auto* window = Open<PartyDressWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->dressBubblePrice->GetGameObject().ActiveSelf()) << "the price leaves with the wanted piece";
    ASSERT_TRUE(UntilAnswered([this] { return Sent("story_action_subtask_end").size() == 1; }));
    EXPECT_TRUE(Subtasks("1")[1].value("end", false)) << "the first guest in the row, Lani, has her hat";
    // Sent keeps the first dressing's command, so the wait after this one is for a count of two.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + FACE + "/button\nwait 1\ntap-ui " + PANEL + "applyButton\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return Sent("story_action_subtask_end").size() == 2; }));
    EXPECT_TRUE(Subtasks("2")[1].value("end", false)) << "Kai's face led to his flower crown";
    // The default of -1 tells a missing entry from a balance spent down to 0: the two prices, 2 +
    // 3, use up all five coupons.
    EXPECT_EQ(FarmScriptRun::SavedRecord(_server)["items"].value("90", -1), 0) << "two coupons and three paid";
}

// The needle has to be paid for before the outfit is applied, or the dressing would bring the
// hat's stars alone.
TEST_P(PartyDressingScriptTest, WithTheGoldenNeedleBoughtADressingBringsAPassStarTheServerKeeps)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    const std::string offer = "PartyBuyPremiumPersonalWindow/Content/Panel/btn";
    ASSERT_TRUE(Play(*screen.Host, view, ToTheDressingRoom() + "tap-ui " + PANEL + "premiumPanel/premiumButton\nwait-ui " + offer
            + "\nwait 1\ntap-ui " + offer + "\nwait-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 1\n"
            + "tap-ui YouGotItemsWindow/Content/Panel/getRwdBtn\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("payment").empty(); }));
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + PANEL + "applyButton\nwait 1\nscreenshot "
            + GetParam().Shot("party_dressing_star") + "\nwait 3\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_subtask_end").empty(); }));
    const engine::json::Value pass = FarmScriptRun::SavedRecord(_server)["story_actions"][std::to_string(PARTY)]["battlepass"];
    // The 6 is the progress held before this dressing: 6 + 3 + 1 = 10, the same total the client's
    // own counter must reach below.
    EXPECT_EQ(pass.value("progress", -1), 6 + 3 + 1) << "the hat's three stars and the needle's one";
    const auto party = OffersController::GetStoryOfferParty();
    ASSERT_NE(party, nullptr);
    // The record above is the server's side; this is the client's, which has to go on running
    // until it has taken the total over.
    ASSERT_TRUE(RunUntil([&party] { return party->BattlePass->Stars.Value() == 10; }))
        << "the answer keeps the needle's star: " << party->BattlePass->Stars.Value();
}

// The dressing room on another scenario of the island.
template <const char* Scenario>
class DressingScenario : public PartyDressingScriptTest {
protected:
    // One name serves as both the run's name and the server's scenario. It is a template argument
    // so that gtest can still construct the fixture without arguments, and since a string literal
    // cannot be one, each scenario is a named constexpr array.
    DressingScenario() : PartyDressingScriptTest(Scenario, Scenario) {}
};

// The same guests, the dressing room's first lesson not seen yet.
constexpr char DRESSING_TUTORIAL[] = "party-dressing-tutorial";
using PartyDressingTutorScriptTest = DressingScenario<DRESSING_TUTORIAL>;

TEST_P(PartyDressingTutorScriptTest, TheHostTellsOfDressingInTheDialogueAndTheRoomClosesAfterTheFirstOutfit)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, ToTheDressingRoom() + "screenshot " + GetParam().Shot("party_dressing_tutor") + "\n"));
    EXPECT_EQ(PhraseText(), Utils::Localize("party_dress_tutor_1"));
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui bubble/btnContinue\nwait 1\n"));
    EXPECT_EQ(PhraseText(), Utils::Localize("party_dress_tutor_2"));
    // The wait is kept to half a second because the next check needs the room still open; a longer
    // one could outlast the show.
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui bubble/btnContinue\nwait 1\ntap-ui " + PANEL + "applyButton\nwait 0.5\n"));
    ASSERT_NE(Open<PartyDressWindow>(), nullptr) << "the room stays while the show plays";
    // Nothing is tapped here: the room has to close by itself.
    ASSERT_TRUE(RunUntil([] { return Open<PartyDressWindow>() == nullptr; })) << "and closes once it has";
    ASSERT_TRUE(UntilAnswered([this] { return !Sent("story_action_subtask_end").empty(); }));
    std::vector<int> saved;
    // "flash" commands may carry other settings, so only those with the lesson's key are gathered,
    // in the order sent, and the last one counts.
    for (const auto& command : Sent("flash")) {
        if (command["sett"].contains("party1_tutor")) {
            saved.push_back(command["sett"].value("party1_tutor", -1));
        }
    }
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), 2047) << "the lesson is recorded";
}

// Kai waits for a flower crown the player lacks the coupons for; the second lesson not seen.
constexpr char SALON_TUTORIAL[] = "party-salon-tutorial";
using PartySalonTutorScriptTest = DressingScenario<SALON_TUTORIAL>;

TEST_P(PartySalonTutorScriptTest, ShortOfCouponsTheHostShowsTheWayToTheBeautySalon)
{
    const Screen screen = LoadAt(GetParam());
    GameInputScriptView view;
    ASSERT_TRUE(Play(*screen.Host, view, ToTheDressingRoom()));
    const auto* window = Open<PartyDressWindow>();
    ASSERT_NE(window, nullptr);
    // The button's parent is what gets hidden, and ActiveSelf tells only of an object's own flag,
    // so the parent is asked. The reference is read again after the dialogue, which needs the
    // window to stay open.
    const engine::GameObject& boutique = window->boutiqButton->GetTransform().Parent()->GetGameObject();
    EXPECT_FALSE(boutique.ActiveSelf()) << "the salon is not open before its lesson";
    EXPECT_EQ(PhraseText(), Utils::Localize("party_dress_tutor_3"));
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui bubble/btnContinue\nwait 1\nscreenshot " + GetParam().Shot("party_salon_tutor")
            + "\n"));
    EXPECT_TRUE(boutique.ActiveSelf());
    ASSERT_TRUE(Play(*screen.Host, view, "tap-ui " + PANEL + "boutiq/boutiqButton\nwait 2\n"));
    EXPECT_NE(Open<BeautySalonWindow>(), nullptr) << "the boutique button opens the salon";
}

// gtest runs a TEST_P only for a suite instantiated by name, and a derived fixture does not
// inherit its base's tests, so each alias has its own line. The sizes cover a 16:9 and a 4:3
// screen.
INSTANTIATE_TEST_SUITE_P(Sizes, PartySalonTutorScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

INSTANTIATE_TEST_SUITE_P(Sizes, PartyDressingTutorScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

// Two tests at two sizes make four runs.
INSTANTIATE_TEST_SUITE_P(Sizes, PartyDressingScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}),
    ScreenSize::Name);

} // namespace
