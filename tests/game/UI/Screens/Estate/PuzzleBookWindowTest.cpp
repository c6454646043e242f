// The puzzle book over a loaded estate: spreads of two of a room's bubbles
// with the page counter and arrows, pages clamped and remembered per room, a
// room without bubbles, the page of a given or buyable bubble, the bookmarks'
// looks and taps, one take button at a time while the book is locked, what
// taking a skin does, a new buyable bubble while the book is open, and the
// ways to the treasury and to the help; the take buttons' hands until the
// book's pointer was tapped.

#include "game/UI/Screens/Estate/PuzzleBookFixture.h"

#include "Estate/EstateGroupBubble.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/ControlElements/TutorCarousel.h"
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"
#include "UI/Screens/Estate/PuzzleBookBookmark.h"
#include "UI/Screens/Estate/PuzzleBookBookmarks.h"
#include "UI/Screens/Estate/PuzzleBookHelpWindow.h"
#include "UI/Screens/Estate/PuzzleProgressView.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Opens the book window over a fixture estate and compares its widgets with the rooms, quests and
// pieces set up before; the bookmark name parser and the bookmark row are also tested without the
// window. A test places bubbles and their quests first, then shows the estate and opens its rooms,
// and only then opens the book. The remembered room and pages are static members of the window, so
// a test can set them before opening to choose where the book starts, and the fixture's destructor
// clears them. Taps go straight into a button's click stream, and most are followed by a few
// frames before the result is read.
TEST(PuzzleBookBookmarkTest, TheNodeNameGivesTheRoomAndTheRoomShown)
{
    struct Case {
        const char* name;
        std::optional<int> room;
        int showRoom;
    };
    // A name without the second number gives -1 as the room shown. A name is taken whole or not at
    // all: a stray letter after the number, or "_as_" with nothing behind it, yields no rooms. The
    // 0 in the rejected rows is a filler that is not compared.
    for (const Case& c : {Case{"bookmark_4", 4, -1}, Case{"bookmark_4_as_3", 4, 3}, Case{"bookmark_12", 12, -1},
             Case{"bookmark_", std::nullopt, 0}, Case{"bookmark_x", std::nullopt, 0},
             Case{"bookmark_4_as_", std::nullopt, 0}, Case{"bookmark_4x", std::nullopt, 0},
             Case{"Bookmarks", std::nullopt, 0}}) {
        const auto rooms = PuzzleBookBookmark::RoomsOf(c.name);
        // Comparing presence first, and stopping on a mismatch, guarantees that c.room holds a
        // value wherever it is dereferenced below.
        ASSERT_EQ(rooms.has_value(), c.room.has_value()) << c.name;
        if (rooms) {
            EXPECT_EQ(rooms->Room, *c.room) << c.name;
            EXPECT_EQ(rooms->ShowRoom, c.showRoom) << c.name;
        }
    }
}

// Readers for the book's widgets. The visibility helpers count a null pointer or an empty handle
// as not shown, so a missing widget fails an expectation instead of crashing the test.
class PuzzleBookWindowTest : public test::PuzzleBookFixture {
protected:
    static bool Active(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
    // Declaring this overload hides the functions of the same name in the base class, which is why
    // the using declaration below brings them back.
    static bool Shown(const engine::Handle<PuzzleProgressView>& view) { return view && view->GetGameObject().ActiveSelf(); }
    using PuzzleBookFixture::Shown;
    static bool ArrowShown(const BasicButton* arrow) { return arrow != nullptr && arrow->GetGameObject().ActiveSelf(); }
    static std::string Counter(const PuzzleBookWindow& book) { return book._pageText->GetText(); }
    // Searches by the room a bookmark opens, not by the room whose look it borrows. Gives null
    // when no bookmark opens that room.
    static PuzzleBookBookmark* BookmarkOf(const PuzzleBookWindow& book, int room)
    {
        for (const auto& bookmark : book.Bookmarks->Bookmarks) {
            if (bookmark && bookmark->RoomId() == room) {
                return bookmark.Get();
            }
        }
        return nullptr;
    }
    // The room must have a bookmark in the layout, since the result of the search is dereferenced
    // at once; a test can assert that beforehand.
    void TapBookmark(const PuzzleBookWindow& book, int room)
    {
        BookmarkOf(book, room)->_button->onClick().OnNext(engine::Unit{});
        Frames(2);
    }
    // Looks at the button and not at the picture's state: a complete picture can be in the
    // TakeReward state while its button is hidden.
    static bool TakeShown(const engine::Handle<PuzzleProgressView>& view)
    {
        return view && view->_takeBtn && view->_takeBtn->GetGameObject().ActiveSelf();
    }
    // Asks the window stack, so it can still be called after the book has closed, when a pointer
    // kept from OpenBook may no longer be valid.
    bool BookOpen() const { return Windows().GetOpenWindow<PuzzleBookWindow>() != nullptr; }
    // A total over all the actions recorded, with no starting count subtracted.
    int LevelCommands() const
    {
        const std::vector<std::string> sent = Actions();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
            [](const std::string& action) { return action.find("object_set_level") != std::string::npos; }));
    }
};

// Pages count from 0 and the counter from 1. With two bubbles to a spread, three bubbles make
// pages 0 and 1, and page 1 begins at index 2 of the room's list, which is bubble 7.
TEST_F(PuzzleBookWindowTest, ARoomOfThreeBubblesHasTwoSpreadsAndRequestedPagesAreClamped)
{
    PlaceRooms({{5, 1}, {6, 1}, {7, 1}});
    ShowRooms(1);
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->_puzzleView1 && book->_puzzleView2) << "both halves made from their layout";
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 1);
    // The list follows the order of the quests that wait for the bubbles, here 1, 2 and 3, and the
    // spreads are cut from it.
    EXPECT_EQ(book->GroupBubblesOf(1), (std::vector<EstateGroupBubble*>{Group(5), Group(6), Group(7)}));

    struct Case {
        int requested;
        int page;
        const char* counter;
        bool left;
        bool right;
        EstateGroupBubble* leftView;
        bool rightView;
    };
    // The first row is a real turn away from page 0. Request 5 is past the end and lands on page
    // 1, request -2 lands on page 0, and the remembered page is the clamped one, not the requested
    // one.
    for (const Case& c : {Case{1, 1, "2/2", true, false, Group(7), false}, Case{5, 1, "2/2", true, false, Group(7), false},
             Case{-2, 0, "1/2", false, true, Group(5), true}, Case{0, 0, "1/2", false, true, Group(5), true}}) {
        book->ShowByPage(c.requested);
        EXPECT_EQ(book->Page(), c.page) << c.requested;
        EXPECT_EQ(PuzzleBookWindow::_lastActivePage[1], c.page) << c.requested;
        EXPECT_EQ(Counter(*book), c.counter) << c.requested;
        EXPECT_EQ(ArrowShown(book->_buttonLeft), c.left) << c.requested;
        EXPECT_EQ(ArrowShown(book->_buttonRight), c.right) << c.requested;
        EXPECT_EQ(book->_puzzleView1->GroupBubble(), c.leftView) << c.requested;
        EXPECT_TRUE(Shown(book->_puzzleView1)) << c.requested;
        // An odd number of bubbles leaves the right half of the last spread without a picture, so
        // that half must be hidden and not keep bubble 6 from the page before.
        EXPECT_EQ(Shown(book->_puzzleView2), c.rightView) << c.requested;
    }

    book->OnRightClick();
    EXPECT_EQ(Counter(*book), "2/2") << "the right arrow turns the page";
    book->OnLeftClick();
    EXPECT_EQ(Counter(*book), "1/2");

    // The swiper must agree with the arrows: a swipe to the left goes forward, and each direction
    // is refused at its own end of the book.
    auto* swiper = book->GetGameObject().GetComponentInChildren<SingleSwiper>(true);
    ASSERT_NE(swiper, nullptr);
    EXPECT_TRUE(swiper->CanSwipeToLeft()) << "towards the next page";
    EXPECT_FALSE(swiper->CanSwipeToRight()) << "no page before the first";
    swiper->OnSwipeToLeft();
    EXPECT_EQ(Counter(*book), "2/2");
    EXPECT_FALSE(swiper->CanSwipeToLeft());
    EXPECT_TRUE(swiper->CanSwipeToRight());
    swiper->OnSwipeToRight();
    EXPECT_EQ(Counter(*book), "1/2");
}

TEST_F(PuzzleBookWindowTest, ARoomWithoutBubblesShowsAnEmptyFirstPage)
{
    PlaceRooms({{5, 1}});
    ShowRooms(2);
    // Room 2 is the last opened one, where the book would otherwise start. Starting in room 1
    // shows a picture first, so the empty room has something to hide.
    PuzzleBookWindow::LastActiveBookmark = 1;
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(Shown(book->_puzzleView1));

    TapBookmark(*book, 2);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 2);
    // No bubbles means no pages, and clamping to the last page alone would give 0 - 1 = -1. The
    // lower bound has to win.
    EXPECT_EQ(book->Page(), 0) << "never page -1";
    EXPECT_EQ(PuzzleBookWindow::_lastActivePage[2], 0);
    EXPECT_FALSE(Shown(book->_puzzleView1));
    EXPECT_FALSE(Shown(book->_puzzleView2));
    EXPECT_FALSE(ArrowShown(book->_buttonLeft));
    EXPECT_FALSE(ArrowShown(book->_buttonRight));
    EXPECT_EQ(Counter(*book), "");
    // The arrows are hidden, but their handlers are called directly and must keep page 0 by
    // themselves.
    book->OnRightClick();
    book->OnLeftClick();
    EXPECT_EQ(book->Page(), 0);
}

// One way to open the book over five bubbles in room 2, with the page it must start on.
struct OpeningCase {
    const char* what;
    int bubble;   // given to the book, 0 for none
    int buyable;  // the bubble whose picture is complete, 0 for none
    // Counted from bubble 5 upwards: 2 marks the quests of bubbles 5 and 6 as ended.
    int endedQuests;
    int page;
    const char* counter;
};

class PuzzleBookOpeningTest : public PuzzleBookWindowTest, public ::testing::WithParamInterface<OpeningCase> {};

// The page is the bubble's index in the room divided by two. Bubble 9 has index 4, so page 2 and
// "3/3"; bubble 8 has index 3, so page 1; with the quests of 5 and 6 ended, the first open task is
// that of bubble 7 at index 2, again page 1.
TEST_P(PuzzleBookOpeningTest, TheBookOpensAtTheGivenBubbleTheBuyableOneOrTheRoomsFirstOpenTask)
{
    const OpeningCase& c = GetParam();
    std::vector<QuestOf> quests;
    for (int id = 5; id <= 9; ++id) {
        PlacePuzzleBubble(id, 2);
        quests.push_back({id, id - 5 < c.endedQuests, {WaitLevel(id, id, 2, 2)}});
    }
    // This quest is numbered 1, ahead of those of room 2, and is still open in each case. The book
    // must nevertheless open at room 2.
    PlacePuzzleBubble(4, 1);
    quests.push_back({1, false, {WaitLevel(4, 4, 2, 2)}});
    GiveQuests(quests);
    if (c.buyable != 0) {
        // Given before the book opens, so the bubble is already buyable when the starting page is
        // chosen.
        GivePieces(c.buyable, PIECES);
    }
    Show(FirstEstate());
    OpenRoomsUpTo(2);
    PuzzleBookWindow* book = OpenBook(c.bubble != 0 ? &Bubble(c.bubble) : nullptr);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 2) << "the last opened room, or the bubble's";
    EXPECT_EQ(book->Page(), c.page);
    EXPECT_EQ(Counter(*book), c.counter);
    EXPECT_EQ(PuzzleBookWindow::_lastActivePage[1], 0) << "room 1 keeps its first page";
}

// The names are built from the index because GoogleTest allows only letters, digits and
// underscores in them, and the texts in the cases contain spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PuzzleBookOpeningTest,
    ::testing::Values(OpeningCase{"the fifth bubble given", 9, 0, 0, 2, "3/3"},
        OpeningCase{"the fourth bubble buyable", 0, 8, 0, 1, "2/3"},
        OpeningCase{"the first two quests ended", 0, 0, 2, 1, "2/3"}, OpeningCase{"nothing", 0, 0, 0, 0, "1/3"}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(PuzzleBookWindowTest, ALockedRoomsBookmarkOpensItsRoomAndTheSelectedOneDoesNothing)
{
    // Three bubbles in room 3 give it a second page, which the check of the remembered page needs.
    PlaceRooms({{5, 1}, {6, 3}, {7, 3}, {8, 3}});
    // The set of locked regions then holds just room 3, yet room 4 must look locked as well:
    // whatever lies beyond the first locked room counts as locked.
    ShowRooms(2);
    PuzzleBookWindow::LastActiveBookmark = 1;
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(BookmarkOf(*book, 4), nullptr) << "the layout's bookmarks";
    // Reads the bookmarks anew at each call, so the same lambda serves before and after a tap.
    const auto states = [book] {
        std::vector<BookBookmarkState> all;
        for (int room = 1; room <= 4; ++room) {
            all.push_back(BookmarkOf(*book, room)->State());
        }
        return all;
    };
    using S = BookBookmarkState;
    EXPECT_EQ(states(), (std::vector<S>{S::Active, S::Inactive, S::LockInactive, S::LockInactive}));
    EXPECT_TRUE(Active(BookmarkOf(*book, 3)->_lockInactiveRect.Get()));
    EXPECT_FALSE(Active(BookmarkOf(*book, 3)->_activeRect.Get())) << "one look at a time";
    EXPECT_EQ(BookmarkOf(*book, 3)->GetIconPath(), "img/estate2/book/bm_3");

    TapBookmark(*book, 3);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 3) << "a locked room can be browsed";
    EXPECT_EQ(states(), (std::vector<S>{S::Inactive, S::Inactive, S::LockActive, S::LockInactive}));
    EXPECT_EQ(Counter(*book), "1/2");
    EXPECT_EQ(book->_puzzleView1->GroupBubble(), Group(6));

    // Changes the memory behind the book's back while it still shows page 0. If a tap on the
    // selected bookmark loaded the room again, the counter would jump to "2/2".
    PuzzleBookWindow::SetPage(3, 1);
    TapBookmark(*book, 3);
    EXPECT_EQ(Counter(*book), "1/2") << "the selected bookmark does nothing";
    // Leaving room 3 must not write the shown page 0 over the remembered page 1, or the return
    // below would give "1/2".
    TapBookmark(*book, 1);
    EXPECT_EQ(Counter(*book), "1/1");
    TapBookmark(*book, 3);
    EXPECT_EQ(Counter(*book), "2/2") << "the room's remembered page";
}

TEST_F(PuzzleBookWindowTest, ABookmarkShowingAnotherRoomIsLockedByThatRoomButOpensItsOwn)
{
    Show(FirstEstate());
    // Both bookmarks open room 4, and they differ only in the room whose look they take, so a
    // difference in state can come only from that.
    auto& shown = engine::GameObject::Create("bookmark_4_as_2").AddComponent<PuzzleBookBookmark>();
    auto& plain = engine::GameObject::Create("bookmark_4").AddComponent<PuzzleBookBookmark>();
    EXPECT_EQ(shown.RoomId(), 4);
    EXPECT_EQ(shown.ShowRoomId(), 2);
    EXPECT_EQ(shown.GetIconPath(), "img/estate2/book/bm_2");
    std::vector<int> changes;
    // The function gives the last opened room. With 2, the bookmark that shows room 2 is unlocked
    // and the one that shows room 4 is locked.
    PuzzleBookBookmarks row([] { return 2; });
    // Init selects room 1 and reports it at once, although neither bookmark opens that room. That
    // is the leading 1 in the list of changes; the click then adds 4, the bookmark's own room, and
    // not 2.
    row.Init({&shown, &plain}, 1, [&changes](int room) { changes.push_back(room); }, [] { return true; });
    EXPECT_EQ(shown.State(), BookBookmarkState::Inactive);
    EXPECT_EQ(plain.State(), BookBookmarkState::LockInactive);
    shown.Click();
    EXPECT_EQ(changes, (std::vector<int>{1, 4}));

    // Captured by reference, so the condition is asked at the moment of a selection and not fixed
    // when the row is set up.
    bool allow = false;
    row.Init({&shown, &plain}, 1, [&changes](int room) { changes.push_back(room); }, [&allow] { return allow; });
    EXPECT_EQ(changes, (std::vector<int>{1, 4, 1})) << "the first selection is never refused";
    plain.Click();
    EXPECT_EQ(changes.size(), 3U) << "refused by the condition";
}

class PuzzleBookTakeTurnTest : public PuzzleBookWindowTest, public ::testing::WithParamInterface<int> {};

// The parameter is the quest order of the left bubble's level-2 task; the right one's is 2.
TEST_P(PuzzleBookTakeTurnTest, OnlyTheSkinWhoseTaskComesFirstCanBeTakenAndTheBookStaysOnItsPage)
{
    const int leftSorted = GetParam();
    // The lower quest order takes first and a tie goes to the left: 1 against 2 and 2 against 2
    // give the left button, 5 against 2 the right one.
    const bool leftTakes = leftSorted <= 2;
    // The third bubble creates a second page. Without it the arrow and the swipe would have
    // nowhere to go, and their refusal would prove nothing.
    for (int id : {5, 6, 7}) {
        PlacePuzzleBubble(id, 1);
    }
    PlacePuzzleBubble(8, 2);
    // Bubble 5 enters the room's list first by a task for its level 3.
    GiveQuests({{0, false, {WaitLevel(10, 5, 3, 3)}}, {leftSorted, false, {WaitLevel(1, 5, 2, 2)}},
        {2, false, {WaitLevel(2, 6, 2, 2)}}, {3, false, {WaitLevel(3, 7, 2, 2)}}, {4, false, {WaitLevel(4, 8, 2, 2)}}});
    // Both pictures on the spread are complete, so both views are in the TakeReward state and only
    // the quest order decides which button shows.
    GivePieces(5, PIECES);
    GivePieces(6, PIECES);
    Show(FirstEstate());
    OpenRoomsUpTo(2);
    PuzzleBookWindow::LastActiveBookmark = 1;
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->_puzzleView1->GroupBubble(), Group(5));
    ASSERT_EQ(book->_puzzleView1->State(), PuzzlePictureViewEnum::TakeReward);
    ASSERT_EQ(book->_puzzleView2->State(), PuzzlePictureViewEnum::TakeReward);
    EXPECT_EQ(TakeShown(book->_puzzleView1), leftTakes);
    EXPECT_EQ(TakeShown(book->_puzzleView2), !leftTakes);
    EXPECT_TRUE(book->IsLockByTakeReward());

    book->OnRightClick();
    EXPECT_EQ(Counter(*book), "1/2") << "the arrows wait for the reward";
    auto* swiper = book->GetGameObject().GetComponentInChildren<SingleSwiper>(true);
    ASSERT_NE(swiper, nullptr);
    EXPECT_FALSE(swiper->CanSwipeToLeft()) << "so do the swipes";
    TapBookmark(*book, 2);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 1) << "so do the bookmarks";
    // The refusal comes before any change of look: the old bookmark stays active along with its
    // room.
    EXPECT_EQ(BookmarkOf(*book, 1)->State(), BookBookmarkState::Active);
}

// At 2 the two tie and the right one loses.
INSTANTIATE_TEST_SUITE_P(QuestOrders, PuzzleBookTakeTurnTest, ::testing::Values(1, 2, 5));

class PuzzleBookTakeTest : public PuzzleBookWindowTest, public ::testing::WithParamInterface<bool> {};

// The parameter: a quest waits for the skin.
TEST_P(PuzzleBookTakeTest, TakingASkinPaysItsRewardClosesTheBookAndBuildsItOrLetsThePlayerChoose)
{
    const bool waited = GetParam();
    auto model = PlacePuzzleBubble(5, 1);
    // The quest waits either for level 2, the skin about to be taken, or for level 3, in which
    // case nothing asks for this skin yet.
    GiveQuests({{1, false, {WaitLevel(1, 5, waited ? 2 : 3, 3)}}});
    GivePieces(5, PIECES);
    Show(FirstEstate());
    OpenRoomsUpTo(1);
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(TakeShown(book->_puzzleView1));
    // Read just before the tap, so the check is on the difference and does not depend on what the
    // player had at the start.
    const int before = Game::User->Items->GetCountFromAreaAndMain(ESTATE_MONEY, false, ESTATE_AREA);

    // One tap sets off the payment, the closing of the book and the level commands. They are
    // checked together after 40 frames, so their order among themselves is left open.
    book->_puzzleView1->_takeBtn->onClick().OnNext(engine::Unit{});
    Frames(40);
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(ESTATE_MONEY, false, ESTATE_AREA), before + SKIN_REWARD);
    EXPECT_FALSE(BookOpen());
    EXPECT_TRUE(LevelsOf(FirstEstate()).IsBoughtLevel(5, 2));
    if (waited) {
        EXPECT_EQ(LevelCommands(), 1) << "the skin is built";
        EXPECT_TRUE(FirstEstate().GetUserMapComponent<UserMapViewedComponent>()->IsSkinViewed(5, 2));
    } else {
        // The purchase itself sets level 2. As no quest needs it, a second command puts level 1
        // back, and the skin stays bought but not viewed, leaving the choice to the player.
        EXPECT_EQ(LevelCommands(), 2) << "bought, then the old level shown again";
        EXPECT_EQ(LevelsOf(FirstEstate()).GetObjectLevel(*model), 1);
        EXPECT_FALSE(FirstEstate().GetUserMapComponent<UserMapViewedComponent>()->IsSkinViewed(5, 2));
    }
}

INSTANTIATE_TEST_SUITE_P(WaitedOrNot, PuzzleBookTakeTest, ::testing::Bool());

TEST_F(PuzzleBookWindowTest, TheHelpButtonAndAPictureOpenTheHelpWhoseButtonClosesTheBookToo)
{
    PlaceRooms({{5, 1}});
    ShowRooms(1);
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->_helpButton, nullptr);
    book->_helpButton->onClick().OnNext(engine::Unit{});
    Frames(5);
    auto* help = Windows().GetOpenWindow<PuzzleBookHelpWindow>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(BookOpen()) << "the help opens over the book";
    ASSERT_TRUE(help->_infoTextTextField && help->_goToHelicopterButton);
    EXPECT_EQ(help->_infoTextTextField->GetText(), Utils::Localize("estate_puzzlebook_album_help_text"));

    // This single tap has to close two windows, the help and the book beneath it.
    help->_goToHelicopterButton->onClick().OnNext(engine::Unit{});
    Frames(40);
    EXPECT_EQ(Windows().GetOpenWindow<PuzzleBookHelpWindow>(), nullptr);
    EXPECT_FALSE(BookOpen());
}

TEST_F(PuzzleBookWindowTest, ANewBuyableBubbleTurnsTheOpenBookToItsPageUntilTheBookCloses)
{
    PlaceRooms({{5, 1}, {6, 2}, {7, 2}, {8, 2}});
    ShowRooms(2);
    // Starting in another room means the new bubble must change both the bookmark and the page.
    PuzzleBookWindow::LastActiveBookmark = 1;
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(Counter(*book), "1/1");

    // Completes the picture while the book is open. Bubble 8 has index 2 in room 2, hence page 1,
    // where it stands in the left half.
    GivePieces(8, PIECES);
    Frames(2);
    EXPECT_EQ(PuzzleBookWindow::LastActiveBookmark, 2);
    EXPECT_EQ(Counter(*book), "2/2") << "the third bubble of its room";
    EXPECT_EQ(book->_puzzleView1->GroupBubble(), Group(8));

    // The window outlives its closing for a while: it must have let go at once.
    book->Close();
    // The memory is put back to 0 and bubble 8 is given its pieces again. A book still listening
    // would store page 1, and no frame passes before the check, so the subscription must end
    // inside Close.
    PuzzleBookWindow::SetPage(2, 0);
    GivePieces(8, 0);
    GivePieces(8, PIECES);
    EXPECT_EQ(PuzzleBookWindow::_lastActivePage[2], 0) << "a closed book follows nothing";
}

TEST_F(PuzzleBookWindowTest, TheCupClosesTheBookForTheTreasuryAndItsHelpOnTheTreasuryPage)
{
    PlaceRooms({{5, 1}});
    ShowRooms(1);
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->_puzzleView1->_cupBtn);

    book->_puzzleView1->_cupBtn->onClick().OnNext(engine::Unit{});
    Frames(40);
    EXPECT_FALSE(BookOpen());
    auto* help = Windows().GetOpenWindow<EstateTreasuryHelpWindow>();
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help->Carousel(), nullptr);
    // Merely opening the help is not enough: its carousel has to stand on the treasury page.
    EXPECT_EQ(help->Carousel()->Current.Value(), EstateTreasuryHelpWindow::PAGE_TREASURY);
}

class PuzzleBookHandsTest : public PuzzleBookWindowTest, public ::testing::WithParamInterface<bool> {};

// The parameter: the book's pointer was tapped before ("es2_bk_tt").
TEST_P(PuzzleBookHandsTest, TheTakeButtonsPointUntilTheBooksPointerWasTapped)
{
    const bool wasTutor = GetParam();
    PlaceRooms({{5, 1}, {6, 1}});
    ShowRooms(1);
    // Fresh settings, so the flag is unset unless the next lines set it.
    Game::User->Settings = std::make_shared<UserSettings>();
    if (wasTutor) {
        Game::User->Settings->Set(UserEstate2Battlepass::BOOK_TUTOR, true, false);
    }
    PuzzleBookWindow* book = OpenBook();
    ASSERT_NE(book, nullptr);
    // The book holds the decision and hands it to both halves, which is why two bubbles are
    // placed.
    EXPECT_EQ(book->_needTutorHand, !wasTutor);
    EXPECT_EQ(book->_puzzleView1->NeedTutorHand(), !wasTutor);
    EXPECT_EQ(book->_puzzleView2->NeedTutorHand(), !wasTutor);

    // Flips the setting under the open book and draws the page again. The views must keep the
    // first answer, so the setting may not be read again at each turn of a page.
    Game::User->Settings->Set(UserEstate2Battlepass::BOOK_TUTOR, !wasTutor, false);
    book->ShowByPage(0);
    EXPECT_EQ(book->_puzzleView1->NeedTutorHand(), !wasTutor) << "decided once, as the book opens";
}

INSTANTIATE_TEST_SUITE_P(PointerTapped, PuzzleBookHandsTest, ::testing::Bool());

} // namespace
