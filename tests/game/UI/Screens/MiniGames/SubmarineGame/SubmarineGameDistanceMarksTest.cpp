// The run's ruler and the room's best players along it: marks every 25 metres
// as many as the screen wants, a mark recycled from the left end to the right,
// the cards' frames, cups and outlines by place, and the right edge announcing
// the next player ahead until their ruler card enters the screen.

#include "game/UI/Screens/MiniGames/SubmarineGame/SubmarineRunHost.h"

#include "Game.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBottomDistanceMarkPlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMark.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMarkContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlace.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlacesContainer.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

namespace {

using submarinetest::SubmarineRunHost;

// Checks the ruler and the players' cards by setting the room's players, starting a run and moving
// the scroll container or the submarine by hand. Players has to come before Init, which builds the
// cards from the window's list. Nothing reacts to a move until OnEnterFrame is called, and the
// right edge is updated after the ruler because it depends on which ruler cards have come into
// view. The cards are matched with the players through the shared pointers in that list.
class SubmarineGameDistanceMarksTest : public SubmarineRunHost {
protected:
    // Room players of these places and scores, best last.
    void Players(const std::vector<std::pair<int, int>>& placeAndScore)
    {
        // The old list is dropped first, so a call replaces the room instead of adding to it. The
        // order given is kept, and tests use it as the index.
        Window->UserPlaces.clear();
        for (const auto& [place, score] : placeAndScore) {
            auto user = std::make_shared<UserMiniGameData>(nullptr, place);
            user->Place = place;
            user->Score = score;
            Window->UserPlaces.push_back(user);
        }
    }

    SubmarineGameDistanceMarkContainer& Marks() { return *View->DistanceMarkContainer(); }
    SubmarineGameRightPlayerPlacesContainer& Right() { return *View->_rightPlayerPlacesContainer; }

    std::vector<int> Distances()
    {
        // The distances come in the container's own order, so one comparison checks the number of
        // marks, their values and their order from left to right.
        std::vector<int> distances;
        for (const auto& mark : Marks().DistanceMarks()) {
            distances.push_back(mark->Distance);
        }
        return distances;
    }

    // An unset node counts as hidden. Only the node's own flag is read, so a hidden parent makes
    // no difference.
    static bool Shown(const engine::Handle<engine::GameObject>& node) { return node.Get() != nullptr && node->ActiveSelf(); }
};

TEST_F(SubmarineGameDistanceMarksTest, TheRulerHasTwoMarksForEach830PixelsOfScreenEvery25Metres)
{
    struct Case {
        int width;
        std::vector<int> distances;
    };
    // One mark is wanted for every 415 pixels of width: 1245 gives 3 and 1660 gives 4.
    for (const Case& c : {Case{1245, {25, 50, 75}}, Case{1660, {25, 50, 75, 100}}}) {
        // The size is set before the run starts over, because the number of marks is chosen while
        // the run is built.
        engine::Screen::SetSize(c.width, 1080);
        StartOver();
        Init();
        EXPECT_EQ(Distances(), c.distances) << c.width;
        const SubmarineGameDistanceMark& first = *Marks().DistanceMarks().front();
        EXPECT_EQ(first._text->GetText(), "25");
        EXPECT_EQ(first._rectTransform->AnchoredPosition().x, Marks().GetRealXByDistance(25)) << "where the submarine is at 25 m";
    }
}

TEST_F(SubmarineGameDistanceMarksTest, AScreenWidenedDuringTheRunGetsTheMarksItWants)
{
    engine::Screen::SetSize(1245, 1080);
    StartOver();
    Init();
    ASSERT_EQ(Distances(), (std::vector<int>{25, 50, 75}));
    engine::Screen::SetSize(1660, 1080);
    // The test raises the resize event itself. No frame runs before the check, so the missing mark
    // must be added by the event's handler.
    Game::OnResize.Invoke();
    EXPECT_EQ(Distances(), (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(SubmarineGameDistanceMarksTest, AMarkThatLeftOnTheLeftComesBackAfterTheLastOneAtATime)
{
    Init();
    ASSERT_EQ(Distances(), (std::vector<int>{25, 50, 75, 100, 125}));
    // With nothing scrolled, an update must leave the order alone; otherwise the next check could
    // not tell why a mark moved.
    Marks().OnEnterFrame();
    EXPECT_EQ(Distances().front(), 25) << "still on the screen";

    // Marks stand 830 pixels apart, so this scroll covers about three and a half gaps. A single
    // update still takes only the mark at 25 and puts it 25 metres after the last, at 150.
    View->_scrollContainer->SetLocalPosition({-3000, 0, 0});
    Marks().OnEnterFrame();
    EXPECT_EQ(Distances(), (std::vector<int>{50, 75, 100, 125, 150})) << "one mark an update";
    // A moved mark keeps its object, so both its text and its place have to be set anew.
    const SubmarineGameDistanceMark& moved = *Marks().DistanceMarks().back();
    EXPECT_EQ(moved._text->GetText(), "150");
    EXPECT_EQ(moved._rectTransform->AnchoredPosition().x, Marks().GetRealXByDistance(150));
}

TEST_F(SubmarineGameDistanceMarksTest, APlayersCardShowsTheFrameCupAndOutlineOfTheirPlaceOnly)
{
    Players({{5, 100}, {2, 200}, {1, 300}});
    Init();
    struct Case {
        int place;
        engine::Color outline;
    };
    for (const Case& c : {Case{5, engine::Color::FromBytes(170, 137, 118)}, Case{2, engine::Color::FromBytes(147, 129, 130)},
             Case{1, engine::Color::FromBytes(180, 120, 23)}}) {
        // Players were listed as 5, 2, 1, so these places stand at index 0, 1 and 2.
        const auto& user = Window->UserPlaces[c.place == 5 ? 0 : c.place == 2 ? 1 : 2];
        SubmarineGameBottomDistanceMarkPlayer* card = Marks().GetBottomPlayerDistanceMarkByPlayer(user);
        ASSERT_NE(card, nullptr) << c.place;
        EXPECT_EQ(card->_textPlace->GetText(), std::to_string(c.place));
        EXPECT_EQ(card->_textScore->GetText(), std::to_string(user->Score));
        const std::vector<bool> frames{Shown(card->_frame_1), Shown(card->_frame_2), Shown(card->_frame_3)};
        const std::vector<bool> cups{Shown(card->_cup_1), Shown(card->_cup_2), Shown(card->_cup_3)};
        // The entry at index i belongs to place i + 1. Place 2 gives false, true, false, and place
        // 5 gives three times false: a card without frame or cup.
        EXPECT_EQ(frames, (std::vector<bool>{c.place == 1, c.place == 2, c.place == 3})) << c.place;
        EXPECT_EQ(cups, frames) << c.place;
        EXPECT_EQ(card->_textScore->OutlineColor(), c.outline) << c.place;
        EXPECT_FLOAT_EQ(card->_textScore->OutlineWidth(), 0.13f);
        // The score is used as a distance, so a player with 300 stands where the submarine will be
        // at 300 metres.
        EXPECT_EQ(card->_rectTransform->AnchoredPosition().x, Marks().GetRealXByDistance(user->Score));
    }
}

TEST_F(SubmarineGameDistanceMarksTest, TheRightEdgeAnnouncesTheWeakestFirstAndTheNextOnceTheirCardIsOnScreen)
{
    Players({{3, 100}, {2, 200}, {1, 300}});
    Init();
    ASSERT_EQ(Right().All().size(), 3u);
    Right().OnEnterFrame();
    SubmarineGameRightPlayerPlace* first = Right().CurPlaceClip();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->User, Window->UserPlaces[0]);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Right().All()[1]->GetGameObject().ActiveSelf()) << "one card at a time";
    EXPECT_EQ(first->_textScore->GetText(), Utils::Localize("distance", {"100"}));
    // The player stands at 100, so at 150 the difference is -50, which is shown as 0.
    first->UpdateDistanceLeft(150);
    EXPECT_EQ(first->_textScore->GetText(), Utils::Localize("distance", {"0"})) << "a passed player";

    // 2000 pixels are about 60 metres. The player at 100 is then some 1330 pixels ahead and in
    // view, the one at 200 about 4650 and still far off.
    View->_scrollContainer->SetLocalPosition({-2000, 0, 0});
    Marks().OnEnterFrame();
    Right().OnEnterFrame();
    EXPECT_EQ(Right().CurPlaceClip(), nullptr) << "the card goes once its player's ruler card has come";
    // Dropping a card and showing the next take an update each, so in between there is no current
    // card. The dropped one also leaves the list, which goes from three to two.
    Right().OnEnterFrame();
    ASSERT_NE(Right().CurPlaceClip(), nullptr);
    EXPECT_EQ(Right().CurPlaceClip()->User, Window->UserPlaces[1]);
    EXPECT_EQ(Right().All().size(), 2u);
}

// The card rides 125 below the submarine on screen, never higher than 500
// below the top, 50 from the right edge: it must be on screen wherever the
// submarine dives.
TEST_F(SubmarineGameDistanceMarksTest, TheRightEdgeCardFollowsTheSubmarinesHeightOnScreen)
{
    Players({{1, 300}});
    Init();
    Right().OnEnterFrame();
    SubmarineGameRightPlayerPlace* card = Right().CurPlaceClip();
    ASSERT_NE(card, nullptr);
    const float height = View->ScreenHeight();
    struct Case {
        float rise;
        const char* what;
    };
    // The rows move one and the same card down and then up, so it has to follow in both
    // directions.
    for (const Case& c : {Case{0, "at the start"}, Case{-300, "deep down"}, Case{400, "near the surface"}}) {
        View->PlayerContainer()->GetTransform().SetLocalPosition({0, c.rise, 0});
        Right().OnEnterFrame();
        // Both heights are turned into screen points, which makes the distance of 125 comparable
        // whatever the two objects hang on.
        const float submarine = View->ScreenPoint(View->Player()->GetTransform().Position()).y;
        const engine::Vector2 at = View->ScreenPoint(card->GetTransform().Position());
        EXPECT_FLOAT_EQ(at.x, View->ScreenWidth() - 50) << c.what;
        // On a screen 1080 high the limit is 580: a submarine at 400 puts the card at 275, one at
        // 800 would give 675 and is held at 580.
        EXPECT_FLOAT_EQ(at.y, std::min(submarine - 125, height - 500)) << c.what;
        EXPECT_GT(at.y, 0) << c.what << ": on screen";
    }
}

TEST_F(SubmarineGameDistanceMarksTest, WithoutRoomPlayersThereAreNoCardsAtAll)
{
    Players({});
    Init();
    // A whole frame of the view is run, because an empty list has to survive the updates as well
    // as the building of the run.
    View->OnEnterFrame(0, 0);
    EXPECT_TRUE(Right().All().empty());
    EXPECT_EQ(Right().CurPlaceClip(), nullptr);
    EXPECT_FALSE(Distances().empty()) << "the ruler still runs";
}

} // namespace
