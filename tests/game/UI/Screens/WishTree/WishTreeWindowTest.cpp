// The wish tree window: the board laid out from the decor's boxes, taps and
// drops that choose, swap and take back a gift with one command each, refused
// drops, the refill after the restart, an empty cycle, the boxless and hidden
// gifts, the silhouette, and the tutor page of the first opening.

#include "game/UI/Screens/WishTree/WishDecorWindowFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Screens/WishTree/WishTreeWindow.h"
#include "UI/Screens/WishTree/WishTreeWindowTutor.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// BoardWidthFor and the expected gift positions are computed from this value, so a change of the
// template's width in the window must be made here too.
constexpr float TREE_GIFT_WIDTH = 120; // the gift templates' width
// Three crystals, fifty coins, and an egg hidden behind its own picture.
constexpr const char* TREE_BOXES = R"({"1":{"it":{"id":2,"cnt":3}},"2":{"it":{"id":1,"cnt":50}},"3":{"it":{"id":4,"cnt":1},"img":"surprise"}})";

// Reads the window's private layout through the fixture's helpers. Where a gift lies is told by
// its parent object, not by its coordinates, so the checks hold while the gift is still sliding to
// its new place.
class WishTreeWindowTest : public test::WishDecorWindowFixture<WishTreeWindow> {
protected:
    static bool OnBoard(const WishTreeWindow& window, int number)
    {
        // Compares the direct parent by address. A gift lifted out of both areas would count
        // neither as on the board nor as in the slot.
        return Gift(window, number).GetGameObject().Parent() == &window.giftsRect->GetGameObject();
    }
    static bool InSlot(const WishTreeWindow& window, int number)
    {
        return Gift(window, number).GetGameObject().Parent() == &window.chosenRect->GetGameObject();
    }
    // Where to drop the gift for its bottom-left corner to lie `depth` of its size within
    // the area's top-right corner (beyond it when negative), its other corners outside.
    static engine::Vector3 CornerOver(const engine::RectTransform& gift, const engine::RectTransform& area, float depth)
    {
        // The corners run from the bottom left (0) round to the top right (2), so their difference
        // is the gift's size in world units, whatever scale the canvas has.
        const auto corners = gift.WorldCorners();
        const engine::Vector3 size = corners[2] - corners[0];
        // For a gift 120 wide and an area whose right edge is at x 500, a depth of 0.1 puts the
        // gift's left edge at 488, just inside. A depth of -0.1 puts it at 512, just outside.
        const engine::Vector3 corner = area.WorldCorners()[2] - engine::Vector3{size.x * depth, size.y * depth, 0};
        // A drop is given as the gift's position, not its corner, so the distance from the
        // bottom-left corner to that position is added back. This keeps the result right for any
        // pivot.
        return corner + (gift.Position() - corners[0]);
    }
    static float BoardWidthFor(const WishTreeWindow& window, int gifts)
    {
        // One gap more than there are gifts: one before, one after and one between each two. Three
        // gifts give 360 plus four gaps and both margins, and no gifts still give one gap and both
        // margins, the width the empty cycle test expects.
        return 2 * window.giftsPadding + TREE_GIFT_WIDTH * static_cast<float>(gifts) + window.giftsSpacing * static_cast<float>(gifts + 1);
    }
};

TEST_F(WishTreeWindowTest, TheBoardLaysOutTheCyclesGiftsWithTheChosenOneInItsSlot)
{
    WishTreeWindow* window = Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES, "2"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleText->GetText(), "Wish tree");
    EXPECT_EQ(window->restartTimerText->GetText(), "Next gifts in 01:00:00");
    EXPECT_EQ(window->timerText->GetText(), window->Decor()->TimeLeftString());
    // The width is that of all three gifts although the second lies in the slot, so choosing a
    // gift does not narrow the board.
    const float board = BoardWidthFor(*window, 3);
    EXPECT_FLOAT_EQ(window->giftsRect->Size().x, board);
    EXPECT_FLOAT_EQ(window->closeBlockerRect->Size().x, board);

    // The chosen gift is still among the window's numbers. It has moved to another parent and has
    // not been removed.
    ASSERT_EQ(Numbers(*window), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(window->Chosen(), 2);
    EXPECT_TRUE(InSlot(*window, 2));
    EXPECT_EQ(Gift(*window, 2).AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_TRUE(OnBoard(*window, 1) && OnBoard(*window, 3));
    EXPECT_LT(Gift(*window, 1).GetGameObject().GetSiblingIndex(), Gift(*window, 3).GetGameObject().GetSiblingIndex());
    // Two gifts and the hidden template on the board.
    const float unit = (board - 2 * window->giftsPadding - TREE_GIFT_WIDTH * 2) / 3;
    // Anchored positions are the gifts' centres: the margin, one gap and half a gift for the
    // first, then the margin, two gaps and one and a half gifts for the second. Gift 3 takes the
    // second place because places are counted over the gifts on the board and not by gift number.
    EXPECT_FLOAT_EQ(Gift(*window, 1).AnchoredPosition().x, unit + window->giftsPadding + TREE_GIFT_WIDTH / 2);
    EXPECT_FLOAT_EQ(Gift(*window, 3).AnchoredPosition().x, 2 * unit + window->giftsPadding + TREE_GIFT_WIDTH * 1.5f);
    EXPECT_FLOAT_EQ(Gift(*window, 3).AnchoredPosition().y, WishDecorGiftsWindow::BOARD_GIFT_Y);

    const auto* crystals = Gift(*window, 1).GetGameObject().GetComponent<ItemCountView>();
    const auto* hidden = Gift(*window, 3).GetGameObject().GetComponent<ItemCountView>();
    EXPECT_EQ(crystals->count->GetText(), "3");
    EXPECT_TRUE(crystals->count->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden->count->GetGameObject().ActiveSelf()) << "a hidden gift shows no count";
    for (const int number : {1, 2, 3}) {
        // Exactly one hint per gift. A second component would mean that setting up the view twice
        // had added another.
        EXPECT_EQ(Gift(*window, number).GetGameObject().GetComponents<HintDisplayMouseDown>().size(), 1u) << number;
    }
    EXPECT_EQ(Windows->GetOpenWindow<WishTreeWindowTutor>(), nullptr) << "the tutor was seen before";
}

TEST_F(WishTreeWindowTest, TapsChooseSwapAndTakeBackAGiftWithOneCommandEach)
{
    WishTreeWindow* window = Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    Tap(Gift(*window, 1));
    EXPECT_TRUE(InSlot(*window, 1));
    EXPECT_FALSE(Touchable(Gift(*window, 2))) << "no gift can be touched while gifts move";
    // The extra tenth carries the clock past the end of the tween, so the check does not depend on
    // how the last frame rounds.
    Seconds(window->tweenTime + 0.1f);
    EXPECT_TRUE(Touchable(Gift(*window, 2)));
    EXPECT_EQ(Gift(*window, 1).AnchoredPosition(), (engine::Vector2{0, 0}));

    // Each command is awaited before the next tap, so every tap has to account for one command of
    // its own.
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 1; }));
    Tap(Gift(*window, 2));
    EXPECT_TRUE(InSlot(*window, 2));
    EXPECT_TRUE(OnBoard(*window, 1)) << "the former gift goes back to its place";
    // The sibling order is checked after the swap because the former gift is put back under the
    // board. Appended as the last child it would come after gift 3 and change the order of the
    // row.
    EXPECT_LT(Gift(*window, 1).GetGameObject().GetSiblingIndex(), Gift(*window, 3).GetGameObject().GetSiblingIndex());
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 2; }));

    // A tap on the gift already in the slot takes it back. Locally that is a choice of 0, while
    // the command carries -1 for it.
    Tap(Gift(*window, 2));
    EXPECT_EQ(window->Chosen(), 0);
    EXPECT_TRUE(OnBoard(*window, 2));
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 3; }));
    // The whole list is compared, which also shows that the swap sent just the new box and no
    // separate command to release the first one.
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"1", "2", "-1"}));
    EXPECT_TRUE(Has(Sent("wish_tree_select")[0], R"("areaid":1,"id":60,"box":1)")) << Sent("wish_tree_select")[0];
}

TEST_F(WishTreeWindowTest, ADropOnTheOtherAreaIsTakenAndAnyOtherSlidesBack)
{
    WishTreeWindow* window = Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    // Gifts refuse touches while they move, so a tween's length is waited out before each lift in
    // this test.
    Seconds(window->tweenTime);

    Lift(Gift(*window, 1));
    Drop(Gift(*window, 1), CornerOver(Gift(*window, 1), ChosenArea(*window), -0.1f));
    EXPECT_TRUE(OnBoard(*window, 1)) << "a corner just beyond the area is refused";
    Seconds(window->tweenTime + 0.1f);

    Lift(Gift(*window, 1));
    EXPECT_TRUE(window->arrow->ActiveSelf()) << "the arrow shows the way to the chosen slot";
    // The timer text is hidden as long as the arrow is shown, and the drop below has to bring it
    // back.
    EXPECT_FALSE(window->restartTimerText->GetGameObject().ActiveSelf());
    Drop(Gift(*window, 1), CornerOver(Gift(*window, 1), ChosenArea(*window), 0.1f));
    EXPECT_FALSE(window->arrow->ActiveSelf());
    EXPECT_TRUE(window->restartTimerText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(InSlot(*window, 1)) << "one corner within the area is enough";
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 1; }));
    Seconds(window->tweenTime);

    Lift(Gift(*window, 1));
    EXPECT_TRUE(window->arrow->ActiveSelf()) << "from the slot to a gift on the board";
    // The centre of the board is well within the other area, so this drop from the slot takes the
    // gift back and sends -1.
    Drop(Gift(*window, 1), window->giftsRect->Position());
    EXPECT_EQ(window->Chosen(), 0);
    EXPECT_TRUE(OnBoard(*window, 1));
    ASSERT_TRUE(RunUntil([&] { return Sent("wish_tree_select").size() == 2; }));
    Seconds(window->tweenTime);

    // Stored before the drag, because the position is the only sign that a refused gift has really
    // slid home. Its parent is the board either way.
    const engine::Vector3 home = Gift(*window, 2).Position();
    DragTo(Gift(*window, 2), home + engine::Vector3{0, 2000, 0});
    EXPECT_TRUE(OnBoard(*window, 2)) << "a drop outside both areas is refused";
    EXPECT_FALSE(Touchable(Gift(*window, 3))) << "no gift is touched while it slides back";
    Seconds(window->tweenTime + 0.1f);
    EXPECT_TRUE(Touchable(Gift(*window, 3)));
    EXPECT_NEAR(Gift(*window, 2).Position().y, home.y, 0.5f);
    // Further frames give an unwanted command time to be sent. Of the four drops two were
    // accepted, so the list must hold two entries and nothing for the refused ones.
    Frames(10);
    EXPECT_EQ(SelectBoxes(), (std::vector<std::string>{"1", "-1"}));
}

TEST_F(WishTreeWindowTest, ADropOnceTheCycleIsOverIsRefusedAndTakesTheArrowAway)
{
    WishTreeWindow* window = Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    Lift(Gift(*window, 1));
    ASSERT_TRUE(window->arrow->ActiveSelf());
    // The cycle of one hour runs out while the gift is held. The cached time is marked dirty at
    // once, so the drop itself already meets the ended cycle.
    Clock += HOUR;
    GameTime::SetDirty();
    // The middle of the slot would be accepted at any time during the cycle, so the place of the
    // drop cannot be the reason for the refusal.
    Drop(Gift(*window, 1), ChosenArea(*window).Position());
    EXPECT_TRUE(OnBoard(*window, 1));
    EXPECT_EQ(window->Chosen(), 0);
    EXPECT_FALSE(window->arrow->ActiveSelf()) << "the arrow does not outlive the drag";
    EXPECT_TRUE(window->restartTimerText->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Sent("wish_tree_select").empty());
}

TEST_F(WishTreeWindowTest, TheRestartIsAskedOnceAndRefillsTheBoardWithTheServersBoxes)
{
    // The cycle has two seconds left but the decor a whole day, so the restart comes without the
    // window closing.
    auto decor = Decor(TREE_ID, DAY, 2, TREE_BOXES);
    WishTreeWindow* window = Open(decor);
    ASSERT_NE(window, nullptr);
    // Held back past the three seconds below, so every tick meets the pending restart.
    AnswerWithPlayer(Section(TREE_ID, DAY, HOUR + 2, R"({"1":{"it":{"id":1,"cnt":70}},"3":{"it":{"id":2,"cnt":1}}})", ""), 6000);
    Advance(2);
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_restart").empty(); }));
    // The tap puts gift 1 in the slot as a marker. A refill from the old boxes, in which nothing
    // is chosen, would lay it back on the board and fail the check below.
    Tap(Gift(*window, 1));
    Advance(3);
    EXPECT_TRUE(decor->Restarting());
    EXPECT_EQ(Sent("wish_tree_restart").size(), 1u) << "one restart, not one a second";
    EXPECT_TRUE(InSlot(*window, 1)) << "no refill of the old boxes while the restart is pending";
    ASSERT_TRUE(RunUntil([&] { return !decor->Restarting(); }));

    // The answer brings boxes 1 and 3 only. Views 1 and 3 show the new contents and view 2 is
    // dropped, so the numbers keep their gap and are not counted anew.
    EXPECT_EQ(Numbers(*window), (std::vector<int>{1, 3})) << "a gift the new cycle lacks leaves the board";
    EXPECT_FLOAT_EQ(window->giftsRect->Size().x, BoardWidthFor(*window, 2));
    EXPECT_EQ(Gift(*window, 1).GetGameObject().GetComponent<ItemCountView>()->count->GetText(), "70");
    EXPECT_TRUE(Gift(*window, 3).GetGameObject().GetComponent<ItemCountView>()->count->GetGameObject().ActiveSelf())
        << "a hidden gift's view shows its count again once the box is plain";
    EXPECT_TRUE(Closed.IsPending());
}

TEST_F(WishTreeWindowTest, ACycleWithoutBoxesLeavesAnEmptyBoardOfItsMargins)
{
    auto decor = Decor(TREE_ID, DAY, 2, TREE_BOXES);
    WishTreeWindow* window = Open(decor);
    ASSERT_NE(window, nullptr);
    AnswerWithPlayer(Section(TREE_ID, DAY, HOUR + 2, "{}", ""));
    Advance(2);
    // Both conditions are needed: the decor is also not restarting before the command goes out, so
    // the second one alone would hold too early.
    ASSERT_TRUE(RunUntil([&] { return !Sent("wish_tree_restart").empty() && !decor->Restarting(); }));
    EXPECT_TRUE(Numbers(*window).empty()) << "no view is left";
    EXPECT_EQ(window->giftsRect->GetGameObject().ChildCount(), 1u) << "only the hidden template";
    // The same as BoardWidthFor with no gifts: two margins and the single gap that remains.
    EXPECT_FLOAT_EQ(window->giftsRect->Size().x, 2 * window->giftsPadding + window->giftsSpacing);
    EXPECT_FLOAT_EQ(window->closeBlockerRect->Size().x, 2 * window->giftsPadding + window->giftsSpacing);
    EXPECT_TRUE(Closed.IsPending());
}

// The model's own silhouette, else the common one.
class WishTreeSilhouetteTest : public WishTreeWindowTest {
protected:
    WishTreeSilhouetteTest()
    {
        // Loads settle through the game's main-thread queue.
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }
    // The AssetsManager instance outlives the test, so its loader is dropped here, and the
    // pictures cached in it go along.
    ~WishTreeSilhouetteTest() override { AssetsManager::Instance()->Loader.reset(); }

    void AddPicture(const std::string& path, const std::string& picture)
    {
        // The sprite is put straight into the loader's cache under its asset path, so no picture
        // file is needed. The short name given as the picture is what SilhouetteOf reads back.
        AssetsManager::Instance()->Loader->Cache[path] = engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{picture, {64, 64}}));
    }
    std::string SilhouetteOf(WishTreeWindow& window)
    {
        // The result of the wait is left unchecked on purpose: a silhouette that does not arrive
        // gives "none", and the caller's comparison then reports it.
        RunUntil([&] { return window.silhouette->GetSprite().has_value(); });
        return window.silhouette->GetSprite() ? window.silhouette->GetSprite()->PicturePath : "none";
    }
};

TEST_F(WishTreeSilhouetteTest, AModelWithoutItsOwnSilhouetteShowsTheCommonOne)
{
    // At the first opening the cache holds the common picture and not the model's own, so the
    // fallback is the one that can be shown.
    AddPicture(WishTreeWindow::FALLBACK_SILHOUETTE, "common");
    WishTreeWindow* window = Open(Decor(BOXLESS_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SilhouetteOf(*window), "common");
    window->Close();
    // The same decor is opened again below, so the first window has to be both closed and gone
    // from the controller. Otherwise the lookup could return the old window with its old
    // silhouette.
    ASSERT_TRUE(RunUntil([&] { return !Closed.IsPending() && Windows->GetOpenWindow<WishTreeWindow>() == nullptr; }));

    AddPicture("img/wish_tree/wish_tree_gold_silhouette", "gold");
    window = Open(Game::User->WishDecors->GetByAreaId(1, BOXLESS_ID));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SilhouetteOf(*window), "gold");
}

TEST_F(WishTreeWindowTest, TheWindowClosesWhenTheDecorEndsAndIsRefusedWithoutOne)
{
    // Here the decor and its cycle end together after two seconds, and the end of the decor
    // decides: the window closes instead of asking for new gifts.
    auto decor = Decor(TREE_ID, 2, 2, TREE_BOXES);
    ASSERT_NE(Open(decor), nullptr);
    Advance(2);
    ASSERT_TRUE(RunUntil([&] { return !Closed.IsPending(); })) << "the decor's end closes the window";

    // Each refusal must still resolve the promise, or a caller waiting for the window to close
    // would wait for good.
    EXPECT_TRUE(WishTreeWindow::Of(*Windows, nullptr).IsResolved());
    EXPECT_TRUE(WishTreeWindow::Of(*Windows, decor).IsResolved()) << "an ended decor offers nothing";
    Windows->NewWindowsCreationAvailable = false;
    EXPECT_TRUE(WishTreeWindow::Of(*Windows, Decor(BOXLESS_ID, DAY, HOUR, TREE_BOXES)).IsResolved()) << "refused";
    // Creation is allowed again before the frame runs, so a window that had merely been put off by
    // the switch would open now and be found.
    Windows->NewWindowsCreationAvailable = true;
    Frame();
    EXPECT_EQ(Windows->GetOpenWindow<WishTreeWindow>(), nullptr);
}

TEST_F(WishTreeWindowTest, ABoxlessTreeDrawsEveryGiftWithoutItsBox)
{
    WishTreeWindow* window = Open(Decor(BOXLESS_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    // The frame lets the removal of the unused template take effect before the handles are asked
    // whether they are alive.
    Frame();
    EXPECT_FALSE(window->giftTemplate.IsAlive()) << "the boxed template goes";
    EXPECT_TRUE(window->giftBoxlessTemplate.IsAlive());
    for (const int number : {1, 2, 3}) {
        const engine::GameObject& gift = Gift(*window, number).GetGameObject();
        EXPECT_EQ(gift.GetComponent<engine::Image>(), nullptr) << number << ": no box picture";
        EXPECT_NE(gift.GetComponent<ItemCountView>()->icon, nullptr) << number;
    }
    // Choosing gift 3 starts a move, during which the others must refuse touches. On a gift
    // without a box that shows in the icon's raycast target.
    Tap(Gift(*window, 3));
    EXPECT_FALSE(Gift(*window, 1).GetGameObject().GetComponent<ItemCountView>()->icon->RaycastTarget())
        << "without a box the icon takes the touches";
}

TEST_F(WishTreeWindowTest, TheTutorOpensOnceAndCannotBeClosedForTwoSeconds)
{
    // The setting is cleared before the window opens, since that is when it decides about the
    // tutor.
    Game::User->Settings->SetWasWishTreeWindowTutor(0);
    ASSERT_NE(Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES)), nullptr);
    WishTreeWindowTutor* tutor = Windows->GetOpenWindow<WishTreeWindowTutor>();
    ASSERT_NE(tutor, nullptr);
    EXPECT_EQ(Game::User->Settings->WasWishTreeWindowTutor(), 1) << "stored as soon as the page opens";
    EXPECT_EQ(tutor->desc->GetText(), Game::Localize("meta1_help_3"));
    // The promise is kept apart from the window, so it can still be asked after the page has
    // closed.
    const engine::Promise<void> tutorClosed = tutor->closePromise;

    // Both ways out are tried within the delay, the back action and a direct call of Close, and
    // neither may resolve the promise.
    Back();
    tutor->Close();
    EXPECT_TRUE(tutorClosed.IsPending()) << "the page holds for two seconds";
    EXPECT_EQ(Windows->GetOpenWindow<WishTreeWindowTutor>(), tutor);
    Seconds(WishTreeWindowTutor::TEXT_DELAY + 0.1f);
    tutor->backBtn->onClick().OnNext(engine::Unit{});
    EXPECT_TRUE(tutorClosed.IsResolved());
    EXPECT_TRUE(Closed.IsPending()) << "the wish tree window stays";
}


// The page says to drag a gift from the shelf into the slot: both stay in sight
// beside it, each with an arrow of the page reaching it, under the window's title.
TEST_F(WishTreeWindowTest, TheTutorPageLeavesTheSlotAndTheShelfInSightAndPointsAtBoth)
{
    Game::User->Settings->SetWasWishTreeWindowTutor(0);
    WishTreeWindow* window = Open(Decor(TREE_ID, DAY, HOUR, TREE_BOXES));
    ASSERT_NE(window, nullptr);
    WishTreeWindowTutor* tutor = Windows->GetOpenWindow<WishTreeWindowTutor>();
    ASSERT_NE(tutor, nullptr);
    const auto overlap = [](const engine::RectTransform& a, const engine::RectTransform& b) {
        const auto one = a.WorldCorners();
        const auto two = b.WorldCorners();
        // Strict comparisons, so rectangles that only touch do not overlap: spans of 0 to 10 and
        // 10 to 20 fail on 10 < 10. The test compares the outer corners, which suits nodes that
        // are not rotated.
        return one[0].x < two[2].x && two[0].x < one[2].x && one[0].y < two[2].y && two[0].y < one[2].y;
    };
    const auto node = [](engine::GameObject& root, const char* name) -> engine::RectTransform& {
        auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
        EXPECT_NE(rect, nullptr) << name;
        // A missing node is reported by the expectation above, and the root's own rectangle is
        // returned so that the reference stays valid and the test can go on.
        return rect != nullptr ? *rect : engine::RectTransform::Ensure(root);
    };
    engine::RectTransform& page = node(tutor->GetGameObject(), "Panel");
    const engine::RectTransform& slot = node(window->GetGameObject(), "chosenArea");
    const engine::RectTransform& shelf = *window->giftsRect;
    EXPECT_FALSE(overlap(page, slot)) << "the page covers the slot";
    EXPECT_FALSE(overlap(page, shelf)) << "the page covers the shelf";
    EXPECT_FALSE(overlap(page, node(window->GetGameObject(), "titleText"))) << "the page covers the title";
    // The arrows are looked up below the page, so an arrow elsewhere in the window cannot satisfy
    // these checks.
    EXPECT_TRUE(overlap(node(page.GetGameObject(), "arrowSlot"), slot));
    EXPECT_TRUE(overlap(node(page.GetGameObject(), "arrowGifts"), shelf));
}

} // namespace
