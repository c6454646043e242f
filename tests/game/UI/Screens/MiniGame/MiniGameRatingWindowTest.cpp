// The shared rating window: tabs the player cannot use yet explain themselves
// on the panel or, without one, refuse; a tab's list is drawn only when its
// rating has come and it is still the shown tab; cups only on the global tab.
// The global rating reward opens only for a drop and never holds up the chain.

#include "game/UI/Screens/MiniGame/MiniGameWindowsFixture.h"

#include "Network/Queries/BaseApiResponse.h"
#include "Static/Settings.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"
#include "UI/Screens/MiniGame/MiniGameRatingItemClip.h"
#include "UI/Screens/MiniGame/MiniGameRatingWindow.h"
#include "UI/Screens/MiniGame/MiniGameRewardGlobalRatingWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/RatingWindow/SubmarineGameRatingWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/RatingWindow/SubmarineRatingItemClip.h"
#include "User/AllUsers.h"
#include "User/Friends/UserFriends.h"
#include "User/MiniGames/MiniGameRating.h"

#include "engine/json/Mapper.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The window with the rating requests held until the test answers them.
class ScriptedRatingWindow : public MiniGameRatingWindow {
public:
    // Each request leaves its type in Asked and its promise in Answers under the same index. The
    // window gets a copy of the stored promise, and resolving the stored one reaches the window,
    // so a test decides when and in which order the answers arrive.
    engine::Promise<void> GetRating(int type) override
    {
        Asked.push_back(type);
        Answers.emplace_back();
        return Answers.back();
    }

    // Requested rating types in order; a tab that only explains itself must add nothing here.
    std::vector<int> Asked;
    std::vector<engine::Promise<void>> Answers;
};

// Opens the scripted window on a chosen layout and fills the rating model directly. The list data
// and the answer to a request are thus separate: RatingOf supplies the rows, and resolving an
// entry of Answers tells the window that they have come.
class MiniGameRatingWindowTest : public test::MiniGameWindowsFixture {
protected:
    // The window from the layout of `className`; with a panel for the shared one only.
    ScriptedRatingWindow* Open(int bookmark, const std::string& className = "MiniGameRatingWindow")
    {
        // The layout is picked by name while the factory decides the component, so the same
        // scripted class can sit on any game's layout. The casts to ScriptedRatingWindow hold
        // because this factory is what adds the component.
        auto* window = static_cast<ScriptedRatingWindow*>(Windows->ScreenChange(className,
            [](engine::GameObject& root) -> AbstractWindow& { return root.AddComponent<ScriptedRatingWindow>(); },
            [this, bookmark](AbstractWindow& opened) {
                static_cast<ScriptedRatingWindow&>(opened).Init(SubmarineEventController::Current(), bookmark);
            },
            false, true, std::nullopt, false));
        Frames(3);
        return window;
    }

    // The rating list of `type` as the server sends it: places 1 to `count`,
    // the player's own at `ownPlace` (none by default).
    void RatingOf(int type, int count, int ownPlace = 0)
    {
        std::string places;
        for (int place = 1; place <= count; ++place) {
            // Places start at 1, so the default ownPlace of 0 matches no row. The scores fall with
            // the place: place 1 gets 99 and place 3 gets 97.
            const std::string uid = place == ownPlace ? Game::User->Uid() : "p" + std::to_string(place);
            places += (place > 1 ? ", \"" : "\"") + std::to_string(place) + R"(": {"user": {"info": {"uid": ")" + uid
                + R"(", "fn": "P)" + std::to_string(place) + R"("}}, "score": )" + std::to_string(100 - place) + "}";
        }
        // The answer itself does not say which rating it is, so the type has to be set before it
        // is applied; otherwise the rows would be filed under the type asked for last.
        State->Rating->SetLastType(type);
        Apply(R"({"rating": {)" + places + "}}");
    }

    static std::string CapText(const MiniGameRatingWindow& window) { return window.communityCapText->GetText(); }
};

TEST_F(MiniGameRatingWindowTest, UnavailableTabsShowThePanelWithTheirExplanation)
{
    struct Case {
        const char* what;
        int tab;
        int levelNeeded;
        const char* text;
        const char* caption;
    };
    // A needed level of 99 stops the community tab at the level check, while 0 lets it through to
    // the check for a building. A null caption means that the panel's button must be hidden.
    for (const Case& c : {Case{"community below its level", 2, 99, "community_need_level", nullptr},
             Case{"community open, no building on the map", 2, 0, "community_need_build", "build"},
             Case{"no real friend", 3, 0, "friend_need_invite", "to_invite"}}) {
        // New settings for each case, set before the window opens, so that no level is left over
        // from the case before.
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->LEVEL_NEED_COMMUNITY = c.levelNeeded;
        ScriptedRatingWindow* window = Open(1);
        ASSERT_NE(window, nullptr) << c.what;
        // Index 0 is the request for tab 1 made on opening. It is settled first, so that no answer
        // is outstanding when the tab changes.
        window->Answers[0].Resolve();
        Frames(40);
        window->OnTabClick(c.tab);
        Frames(40);
        EXPECT_EQ(window->CurrentBookmark(), c.tab) << c.what << ": the tab is selected";
        EXPECT_TRUE(window->communityCap->ActiveSelf()) << c.what;
        EXPECT_EQ(CapText(*window), c.text) << c.what;
        EXPECT_EQ(window->Asked, std::vector<int>{1}) << c.what << ": no rating asked for a tab that cannot show one";
        ButtonTextIcon* button = window->communityCapButton.Get();
        EXPECT_EQ(button->GetGameObject().ActiveSelf(), c.caption != nullptr) << c.what;
        if (c.caption != nullptr) {
            EXPECT_EQ(button->text->GetText(), c.caption) << c.what;
        }
        // No answer is resolved after this switch, so the panel has to go without waiting for the
        // list.
        window->OnTabClick(1);
        Frames(3);
        EXPECT_FALSE(window->communityCap->ActiveSelf()) << c.what << ": an available tab hides the panel";
        window->Close();
        Frames(40);
    }
}

TEST_F(MiniGameRatingWindowTest, WithoutAPanelUnavailableTabsAreDisabledAndRefuseWhenOpenedOn)
{
    ScriptedRatingWindow* window = Open(3, "SubmarineGameRatingWindow");
    ASSERT_NE(window, nullptr);
    // The whole test rests on this layout having no panel; with one, the tab would be selected and
    // explained instead of refused.
    ASSERT_FALSE(window->communityCap);
    EXPECT_EQ(Played("prohibited"), 1) << "the refusal for the tab it was opened on";
    EXPECT_EQ(window->CurrentBookmark(), 0) << "no tab shown";
    EXPECT_TRUE(window->Asked.empty()) << "and no list";
    // Opening on tab 3 was refused, but tab 2 is disabled as well: the state is set for each
    // unavailable tab, not just for the requested one.
    for (int tab : {2, 3}) {
        EXPECT_FALSE(window->GetBookmark(tab)->Button()->ButtonEnabled()) << "tab " << tab;
    }
    EXPECT_TRUE(window->GetBookmark(1)->Button()->ButtonEnabled());
    // After the refusal the window is still usable. The request goes out within the click, as no
    // frames run before the checks.
    window->OnTabClick(1);
    EXPECT_EQ(window->CurrentBookmark(), 1);
    EXPECT_EQ(window->Asked, std::vector<int>{1});
}

TEST_F(MiniGameRatingWindowTest, FastSwitchingDrawsOnlyTheLastTab)
{
    // One friend makes tab 3 available; without it the tab would show its explanation and send no
    // request.
    Game::User->Friends->Friends = {Game::AllUsers->CreateUser(std::string("f1"), true)};
    ScriptedRatingWindow* window = Open(1);
    ASSERT_NE(window, nullptr);
    // Both lists are in the model before any answer comes. Rows that stay empty later therefore
    // show that an answer was ignored, not that there was nothing to draw.
    RatingOf(MiniGameRating::RATING_GLOBAL, 3);
    RatingOf(MiniGameRating::RATING_FRIENDS, 1);
    window->OnTabClick(3);
    Frames(15); // past the sound manager's guard against repeats
    window->OnTabClick(1);
    ASSERT_EQ(window->Asked, (std::vector<int>{1, 3, 1}));
    // This first answer is for type 1, the tab that is shown again by now, and it still must not
    // draw. Comparing the type is not enough: only the answer to the latest request counts.
    window->Answers[0].Resolve();
    window->Answers[1].Resolve();
    Frames(40);
    EXPECT_TRUE(window->Rows().empty()) << "the answers came after the player had moved on";
    window->Answers[2].Resolve();
    Frames(40);
    // The global list has three rows and the friends' list one, so the count also tells which list
    // was drawn.
    EXPECT_EQ(window->Rows().size(), 3u) << "the last tab's list";
    EXPECT_FALSE(window->communityCap->ActiveSelf());
    // Opening the window makes no click; the switches to tab 3 and back make the two.
    EXPECT_EQ(Played("tab_list"), 2) << "each switch after the first tab clicks";
}

TEST_F(MiniGameRatingWindowTest, CupsOnlyOnTheGlobalTabsFirstThreePlaces)
{
    Game::User->Friends->Friends = {Game::AllUsers->CreateUser(std::string("f1"), true)};
    ScriptedRatingWindow* window = Open(1, "SubmarineGameRatingWindow");
    ASSERT_NE(window, nullptr);
    // Four global rows put one just past the last cup. The two friends hold places 1 and 2, which
    // would earn cups if the place alone decided.
    RatingOf(MiniGameRating::RATING_GLOBAL, 4);
    RatingOf(MiniGameRating::RATING_FRIENDS, 2);
    // Collects the cup state of each row and checks on the way that a row shows either its cup or
    // its place number, not both and not neither.
    const auto cups = [window] {
        std::vector<bool> shown;
        for (const auto& row : window->Rows()) {
            shown.push_back(row->cupImage->GetGameObject().ActiveSelf());
            EXPECT_NE(row->cupImage->GetGameObject().ActiveSelf(), row->place2Text->GetGameObject().ActiveSelf());
        }
        return shown;
    };
    window->Answers[0].Resolve();
    Frames(40);
    EXPECT_EQ(cups(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(window->Rows()[0]->GetCup(), "img/mini_games/submarine/cup_1");
    EXPECT_EQ(window->Rows()[3]->distanceText->GetText(), "distance");
    EXPECT_EQ(window->Rows()[3]->levelText->GetText(), "level_count") << "the number under a name says it is a level";
    window->OnTabClick(3);
    window->Answers[1].Resolve();
    Frames(40);
    EXPECT_EQ(cups(), (std::vector<bool>{false, false}));
}

TEST_F(MiniGameRatingWindowTest, ThePlayersOwnRowWearsTheLayoutsOwnColour)
{
    for (const char* layout : {"SubmarineGameRatingWindow", "ForestGameRatingWindow"}) {
        // The player's place 3 is row index 2, since rows count from 0. The list is set before the
        // window opens and drawn once the answer is resolved.
        RatingOf(MiniGameRating::RATING_GLOBAL, 4, 3);
        ScriptedRatingWindow* window = Open(1, layout);
        ASSERT_NE(window, nullptr) << layout;
        window->Answers[0].Resolve();
        Frames(40);
        ASSERT_EQ(window->Rows().size(), 4u) << layout;
        const auto back = [window](int row) { return window->Rows()[row]->backImage->GetColor(); };
        // The colour is optional, so its presence is checked before it is read in the next
        // comparison.
        ASSERT_TRUE(window->Rows()[2]->currentBack.has_value()) << layout << ": the row template holds the colour";
        EXPECT_EQ(back(2), *window->Rows()[2]->currentBack) << layout;
        for (int other : {0, 1, 3}) {
            EXPECT_NE(back(other), back(2)) << layout << ": row " << other;
        }
        window->Close();
        Frames(40);
    }
}

TEST_F(MiniGameRatingWindowTest, TheSubmarineRatingOpensOnItsRowsWithTheAirshipCups)
{
    RatingOf(MiniGameRating::RATING_GLOBAL, 1);
    // The real window class this time, not the scripted one, so its own request goes out and can
    // be looked up among the sent queries.
    auto* window = Windows->ScreenChange<SubmarineGameRatingWindow>(false,
        [](SubmarineGameRatingWindow& opened) { opened.Init(SubmarineEventController::Current(), 1); });
    ASSERT_NE(window, nullptr);
    // Draws straight from the model, without waiting for the answer to the request.
    window->DrawList();
    ASSERT_EQ(window->Rows().size(), 1u);
    EXPECT_NE(dynamic_cast<SubmarineRatingItemClip*>(window->Rows()[0].Get()), nullptr);
    // The shared window on this same layout gave img/mini_games/submarine/cup_1 for first place in
    // the cups test. The path here differs because this window builds its own kind of row.
    EXPECT_EQ(window->Rows()[0]->GetCup(), "img/airship/cup_1");
    Frames(3);
    ASSERT_EQ(Sent("submarine_rating").size(), 1u);
    EXPECT_EQ(Sent("submarine_rating")[0]["type"], 1);
}

// Follows the returned promise through three cases: no drop and a refused window settle it at
// once, while an open window keeps it pending until the reward is taken.
TEST_F(MiniGameRatingWindowTest, TheGlobalRewardOpensOnlyForADropAndAlwaysSettles)
{
    const auto answer = [](const std::string& text) { return engine::json::FromText<BaseApiResponse>(text); };
    SubmarineEventController::Current()->CurrentUser()->TakeRewardByRating = "12";

    const auto none = answer(R"({})");
    engine::Promise<void> noDrop = MiniGameRewardGlobalRatingWindow::OfData(*Windows, SubmarineEventController::Current(), &*none);
    EXPECT_FALSE(noDrop.IsPending()) << "no drop: nothing to show";
    EXPECT_EQ(Windows->GetOpenWindow<MiniGameRewardGlobalRatingWindow>(), nullptr);

    const auto drop = answer(R"({"drop": [{"drop": [{"id": 1601, "cnt": 3}]}]})");
    // Makes the controller refuse new windows. It is switched back on below, as the last case
    // needs a window that really opens.
    Windows->NewWindowsCreationAvailable = false;
    engine::Promise<void> refused = MiniGameRewardGlobalRatingWindow::OfData(*Windows, SubmarineEventController::Current(), &*drop);
    EXPECT_FALSE(refused.IsPending()) << "a refused window must not hold up the event's chain";
    Windows->NewWindowsCreationAvailable = true;

    engine::Promise<void> shown = MiniGameRewardGlobalRatingWindow::OfData(*Windows, SubmarineEventController::Current(), &*drop);
    Frames(3);
    auto* window = Windows->GetOpenWindow<MiniGameRewardGlobalRatingWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shown.IsPending());
    EXPECT_EQ(window->placeText->GetText(), "submarine_reward_rating_place");
    EXPECT_EQ(window->ItemsList().size(), 1u);
    // The promise settles within the click, with no frames in between, so the chain does not
    // depend on the closing animation.
    window->okButton->onClick().OnNext(engine::Unit{});
    EXPECT_FALSE(shown.IsPending()) << "taking the reward goes on";
}

} // namespace
