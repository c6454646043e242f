// The forest board played headless: the focus and its scroll, rewards left
// behind, the boost sequence, the map check after a scroll, the field view's
// lookups and rebinding, boost targeting, the cell view's hits and the troll
// panel's place.

#include "game/UI/Screens/MiniGames/ForestGame/ForestBoardHost.h"
#include "game/UI/FloatingTextHud.h"

#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"

#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/ForestTrollInfoClip.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/CombinationBuilder.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"
#include "User/MiniGames/ForestCellType.h"
#include "Static/Areas/Areas.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using foresttest::ForestBoardHost;
using foresttest::Rows;

// Row 2 cleared over the first `cleared` columns; everything else grass.
Rows ClearedTo(int cleared)
{
    // A string shorter than the field leaves its remaining columns as grass, so ClearedTo(3)
    // clears columns 0 to 2 of row 2 and the field then takes column 3 as its current one.
    return {"", "", std::string(static_cast<std::size_t>(cleared), '.'), "", ""};
}

// Clears model cells as the player's moves would, then lets the model tell the board.
void ClearInModel(ForestField& field, int fromCol, int toCol, int row)
{
    // Both bounds are inclusive: 6 to 9 clears four columns. The type and the HP change together
    // and the cell is marked dirty before the single update after the loop, so the board meets the
    // whole move at once and scrolls in one go.
    for (int col = fromCol; col <= toCol; ++col) {
        ForestFieldCell& cell = *field.GetCellByColRow(col, row);
        cell.CellType = ForestCellType::EMPTY;
        cell.Hp = 0;
        cell.SetDirty();
    }
    field.OnUserUpdate();
}

class ForestBoardTest : public ForestBoardHost {};

// Columns are 150 wide and the offset stops at 0, which gives (6 - current) * 150 once the current
// column passes 6. For current 9 that is -450: columns 0 to 2 lie left of the edge and column 10
// takes the eighth place. For current 0 the sum would be positive, so the board stays at its left
// end.
TEST_F(ForestBoardTest, TheFirstFocusPutsTheColumnAfterTheCurrentOneEighthFromTheLeftEdge)
{
    struct Case {
        int Current;
        float Offset;
    };
    for (const Case& c : {Case{0, 0}, Case{6, 0}, Case{7, -150}, Case{9, -450}}) {
        SCOPED_TRACE(c.Current);
        // The scene and the layout are built afresh for each case because the first focus differs
        // from later ones; a second Open on the same layout would not test the same thing. The
        // top-left pivot makes BOARD_CORNER the host's upper left corner.
        engine::SceneManager::Reset();
        Root = &engine::GameObject::Create("Host");
        engine::RectTransform::Ensure(*Root).SetPivot({0, 1});
        Root->GetTransform().SetPosition(BOARD_CORNER);
        Layout = ForestGameLayout::Build(*Root, {0, 0});
        Feed(ClearedTo(c.Current));
        // The expected offset only means something if the model worked out the intended current
        // column from the cleared cells, so that is checked before the board opens.
        ASSERT_EQ(Data.Field()->CurrentColumn, c.Current);
        Open();
        EXPECT_FLOAT_EQ(ScrollX(), c.Offset);
    }
}

TEST_F(ForestBoardTest, RewardsScrolledOutAreCollectedButNotOnTheFirstFocusNorATrollWaitingForTreats)
{
    // Three rewards separate the rules: a lollipop in column 1 that will leave, a treat-seeking
    // troll in column 2 that will leave too, and a lollipop in column 4 that will stay. With
    // current column 6 the opening offset is 0.
    Feed(ClearedTo(6));
    Reward(1, 2, ForestRewardType::LOLLIPOP);
    Reward(2, 2, ForestRewardType::TROLL_1, {ItemCount(Prize, 2)});
    Reward(4, 2, ForestRewardType::LOLLIPOP);
    Data.Field()->OnUserUpdate();
    Open();
    EXPECT_TRUE(Data.Rewards.empty()) << "the opening focus collects nothing";

    // The player clears four more columns: columns 0 to 3 leave the board.
    ClearInModel(*Data.Field(), 6, 9, 2);
    // Clearing 6 to 9 makes 10 the current column, so the target is (6 - 10) * 150 = -600, four
    // columns to the left. The eight ticks give the scroll time to end before rewards are counted.
    Tick(0.1f, 8);
    EXPECT_FLOAT_EQ(ScrollX(), -600) << "column 11 sits eighth from the edge";
    ASSERT_EQ(Data.Rewards.size(), 1u) << "only the lollipop of a column that left the board";
    EXPECT_EQ(Data.Rewards[0].ServerCol, 1);
    // Server rows count from 1 while model rows count from 0, so row 2 is reported as 3. The
    // column number is the same on both sides here.
    EXPECT_EQ(Data.Rewards[0].ServerRow, 3);
    EXPECT_FALSE(Data.Rewards[0].Delete);
    EXPECT_TRUE(Data.Field()->GetCellByColRow(2, 2)->IsTroll()) << "the troll still waits";
    EXPECT_TRUE(Data.Field()->GetCellByColRow(4, 2)->HaveReward()) << "column 4 is still on the board";
}

// Both bushes start at HP 2, so a single hit shows as 1 and an ignored boost as an unchanged 2.
// The second boost is released while the first is still playing, and the one request at the end
// must belong to the first.
TEST_F(ForestBoardTest, ABoostIsSentOnlyAfterItsAnimationAndASecondOneMeanwhileUsesNothing)
{
    Rows rows = ClearedTo(6);
    rows[2] += "G";
    rows[1] = "......G";
    Feed(rows);
    Open();
    ForestFieldCellView* bush = View(6, 2);
    ASSERT_TRUE(bush->FieldCell->IsCanUse());
    Controller().OnBoostUsed(Boost(1), bush);
    Controller().OnBoostUsed(Boost(1), View(6, 1));
    // The busy flag and the input lock are both held from the release until the boost has been
    // sent, and both are checked again at the end: a lock left behind would freeze the window
    // under that key.
    EXPECT_TRUE(Controller().IsAlreadyBoostUse());
    EXPECT_TRUE(Lock->IsLockedByKey("ForestMainWindow"));
    // The wait is split in two on purpose. After 0.2 the animation is still running and nothing
    // may have been sent; after another 0.4 the use must have been reported exactly once.
    Tick(0.1f, 2);
    EXPECT_TRUE(Data.Used.empty()) << "the hit still fades";
    Tick(0.1f, 4);
    ASSERT_EQ(Data.Used.size(), 1u);
    EXPECT_EQ(Data.Used[0].ItemId, Boost(1)->Id);
    EXPECT_EQ(Data.Used[0].ServerCol, 6);
    EXPECT_EQ(Data.Used[0].ServerRow, 3);
    EXPECT_EQ(bush->FieldCell->Hp, 1);
    EXPECT_EQ(View(6, 1)->FieldCell->Hp, 2) << "the boost released meanwhile did nothing";
    EXPECT_FALSE(Controller().IsAlreadyBoostUse());
    EXPECT_FALSE(Lock->IsLockedByKey("ForestMainWindow"));
}

TEST_F(ForestBoardTest, AnEmptyMapAnswerStillUnlocksAndRecyclesTheColumnsThatLeft)
{
    // The promise stays pending until the test resolves it, which holds the board in the state
    // between the scroll and the map's answer. Resolving the local handle also settles the copy
    // given to the data, as both share one state.
    engine::Promise<void> answer;
    Data.MapAnswer = answer;
    Feed(ClearedTo(9));
    Open();
    EXPECT_EQ(Data.MapRequests, 1);
    EXPECT_TRUE(Lock->IsLockedByKey("ForestMainWindow")) << "input waits for the map check";
    EXPECT_TRUE(Layout.View->IsGeneratingMap());
    // Columns are not recycled while the answer is pending, although the board has already
    // scrolled to -450. The shift belongs to the step after the answer, even when that answer
    // brings no new map.
    EXPECT_EQ(Layout.Field->TotalShiftedColumnsCount, 0);
    answer.Resolve();
    Tick(0.016f);
    EXPECT_FALSE(Lock->IsLockedByKey("ForestMainWindow"));
    EXPECT_FALSE(Layout.View->IsGeneratingMap());
    // Columns 0..2 have their centres left of the edge at offset -450.
    EXPECT_EQ(Layout.Field->TotalShiftedColumnsCount, 3);
    // The view list is a ring of 24 columns read from the shift onwards: place 21 plus a shift of
    // 3 is 24, which wraps to the views that began as column 0. Their x grows by a full ring, from
    // 0 to 24 * 150 = 3600, so they continue the row at the right end.
    ForestFieldCellView* recycled = Layout.Field->GetCellByColRow(21, 0);
    ASSERT_NE(recycled, nullptr);
    EXPECT_EQ(recycled->FieldCell->Col, 0) << "the first column's views moved to the right end";
    EXPECT_FLOAT_EQ(engine::RectTransform::Ensure(recycled->GetGameObject()).AnchoredPosition().x, 24 * 150.0f);
}

TEST_F(ForestBoardTest, LookupsByListPlaceAndByServerPosition)
{
    Feed(ClearedTo(3));
    Open();
    struct Case {
        int Col;
        int Row;
        int Slot;
    };
    // Views are stored column by column, five rows to a column, and the column wraps at 24. Column
    // 25 becomes 1, so row 2 is slot 1 * 5 + 2 = 7, and column 23 with row 4 is the last slot, 23
    // * 5 + 4 = 119. A negative column or row gives null instead of wrapping.
    for (const Case& c : {Case{25, 2, 7}, Case{0, 0, 0}, Case{23, 4, 119}, Case{-1, 0, -1}, Case{0, -1, -1}}) {
        SCOPED_TRACE(std::to_string(c.Col) + "," + std::to_string(c.Row));
        ForestFieldCellView* found = Layout.Field->GetCellByColRow(c.Col, c.Row);
        if (c.Slot < 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            EXPECT_EQ(found, ForestGameFieldView::CellViews[static_cast<std::size_t>(c.Slot)].Get());
        }
    }
    // The server lookup takes rows counted from 1, so row 3 finds the view in row 2. A server
    // column that no view holds, such as 40, gives null.
    EXPECT_EQ(Layout.Field->GetCellByServerColRow(5, 3), View(5, 2));
    EXPECT_EQ(Layout.Field->GetCellByServerColRow(40, 3), nullptr);
}

TEST_F(ForestBoardTest, AShiftRebindsEveryViewToTheCellThatNowHoldsItsContent)
{
    Feed(ClearedTo(3));
    Open();
    ForestFieldCellView* third = View(3, 1);
    ForestFieldCellView* twelfth = View(12, 1);
    // This feed moves the model on by eight columns. The view at 12 follows its content to 12 - 8
    // = 4. The view at 3 would land on -5, which wraps round the 24 columns to 19, since its old
    // content has left the field.
    Feed(ClearedTo(0), LAST_COLL + ForestField::NUM_COLS);
    EXPECT_EQ(third->FieldCell->Col, 19);
    EXPECT_EQ(twelfth->FieldCell->Col, 4);
    EXPECT_EQ(twelfth->FieldCell->ServerCol, 12) << "it keeps showing the same server column";
}

// Target and Hit are pairs of column and row, with row 0 at the top. In the field strings a dot is
// a cleared cell, g is grass of HP 1, G a bush of HP 2 and # a rock. Boost 1 is the secateurs, 2
// the lawnmower and 3 the poison.
struct Targeting {
    const char* Name;
    Rows Field;
    int Boost;
    std::pair<int, int> Target;
    bool ForBlink;
    std::vector<std::pair<int, int>> Hit;
};

TEST_F(ForestBoardTest, BoostsHitTheCellsTheirShapeReaches)
{
    // The order in Hit matters, because the vectors are compared element by element. The lawnmower
    // lists the cells above its target from near to far, then those below. The poison goes
    // clockwise round its target from the cell above, leaving out rocks and places off the board:
    // in the top row three of eight neighbours are missing, which leaves five. Cleared neighbours
    // still count for the poison when ForBlink is false.
    const std::vector<Targeting> cases{
        {"secateurs hit their target alone", {"", "", "......G", "", ""}, 1, {6, 2}, false, {{6, 2}}},
        {"the lawnmower stops at a rock above and after a bush of HP 2 below",
            {"......g", "......#", ".......", "......G", "......g"}, 2, {6, 2}, false, {{6, 3}}},
        {"the lawnmower passes grass of HP 1", {"", "......g", ".......", "......g", ""}, 2, {6, 2}, false,
            {{6, 1}, {6, 0}, {6, 3}, {6, 4}}},
        {"the lawnmower over cleared cells highlights nothing", {".......", ".......", ".......", ".......", "......."}, 2,
            {6, 2}, true, {}},
        {"the poison in the top row hits at most five", {"....", "", "", "", ""}, 3, {3, 0}, false,
            {{4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 0}}},
        {"the poison skips rocks", {"", "..#", "...", "..#", ""}, 3, {2, 2}, false,
            {{3, 1}, {3, 2}, {3, 3}, {1, 3}, {1, 2}, {1, 1}}},
    };
    for (const Targeting& c : cases) {
        SCOPED_TRACE(c.Name);
        Feed(c.Field);
        // The field view is bound by hand instead of through Open, so one layout serves all the
        // cases. The game is given its forest and the view its game before Init receives that
        // view.
        Layout.Game->CurrentForest = &Data;
        Layout.View->ForestGame = Layout.Game;
        Layout.Field->Init(Layout.View).Done();
        Tick(0.016f);
        const auto hit = CombinationBuilder::GetAffectedByCombination(
            View(c.Target.first, c.Target.second), *Layout.Field, Boost(c.Boost), c.ForBlink);
        // Views are turned into model positions in the order they were returned, so a failure
        // prints readable cells and a wrong order fails as well.
        std::vector<std::pair<int, int>> drawn;
        for (const ForestFieldCellView* view : hit) {
            drawn.emplace_back(view->FieldCell->Col, view->FieldCell->Row);
        }
        EXPECT_EQ(drawn, c.Hit);
    }
}

// This plays for real the field that the targeting test only looks up. The bush in row 3 drops
// from 2 to 1 and stops the run, so the grass in row 4 keeps HP 1, and the rock in row 1 shields
// the grass in row 0. The whole run is reported as one use.
TEST_F(ForestBoardTest, TheLawnmowerRunHitsABushOfHp2OnceAndLeavesWhatIsBeyondIt)
{
    Feed({"......g", "......#", ".......", "......G", "......g"});
    Open();
    Controller().OnBoostUsed(Boost(2), View(6, 2));
    Tick(0.1f, 20);
    EXPECT_EQ(Data.Field()->GetCellByColRow(6, 3)->Hp, 1);
    EXPECT_EQ(Data.Field()->GetCellByColRow(6, 4)->Hp, 1);
    EXPECT_EQ(Data.Field()->GetCellByColRow(6, 0)->Hp, 1);
    ASSERT_EQ(Data.Used.size(), 1u);
    EXPECT_EQ(Data.Used[0].ItemId, Boost(2)->Id);
}

TEST_F(ForestBoardTest, SecateursReleasedOnARockUseNothingAndEndTheDrag)
{
    Feed({"", "", "......#", "", ""});
    Open();
    ForestGameMouseController& mouse = *Controller().MouseController;
    // The boost must be current before the touch, otherwise the release would count as a plain tap
    // on the cell. The check that follows makes the later null prove that the release ended the
    // drag.
    mouse.OnBoostStartUse(Boost(1), At(*View(6, 2)), true);
    ASSERT_EQ(mouse.CurrentBoost(), Boost(1));
    mouse.OnTouch(At(*View(6, 2)));
    mouse.OnEndTouch(At(*View(6, 2)));
    // Ten ticks are more than a secateurs hit needs in the other tests, so an empty list means
    // that nothing was sent, not that it was still on its way.
    Tick(0.1f, 10);
    EXPECT_TRUE(Data.Used.empty());
    EXPECT_EQ(mouse.CurrentBoost(), nullptr);
    EXPECT_EQ(View(6, 2)->FieldCell->CellType, ForestCellType::ROCK);
}

TEST_F(ForestBoardTest, ATapOnACellThatCannotBeWorkedSaysSoWhereTheFingerIs)
{
    int made = 0;
    // The counter shows that the tap makes exactly one text. Its world position is compared with
    // the pointer's own position, so it must appear at the finger and not at the cell's centre or
    // the layer's origin.
    InstallFloatingTextHud(*Root, made);
    Feed({"", "", "......#", "", ""});
    Open();
    ForestGameMouseController& mouse = *Controller().MouseController;
    const engine::PointerEventData tap = At(*View(6, 2));
    mouse.OnTouch(tap);
    mouse.OnEndTouch(tap);
    engine::GameObject& layer = *Game::HUD->hudTopLayer;
    ASSERT_EQ(made, 1);
    ASSERT_EQ(layer.ChildCount(), 1u);
    const engine::Vector3 at = layer.GetChild(0).GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, tap.Position.x);
    EXPECT_FLOAT_EQ(at.y, tap.Position.y);
    // The HUD is a global that outlives this test's scene, so it is emptied here to keep later
    // tests from reaching the objects built under this Root.
    Game::HUD = {};
}

TEST_F(ForestBoardTest, SecateursDraggedOntoGrassClearItAndTheTapLeftOfTheBoardDoesNothing)
{
    Feed(ClearedTo(6));
    Open();
    ForestGameMouseController& mouse = *Controller().MouseController;
    engine::PointerEventData outside;
    // The point lies left of the board and no boost is held, so this release has no cell to act
    // on. The single use counted at the end shows that it sent nothing.
    outside.Position = {50, 700};
    mouse.OnEndTouch(outside);
    mouse.OnBoostStartUse(Boost(1), At(*View(6, 2)), true);
    mouse.OnTouch(At(*View(6, 2)));
    // The cells to highlight exist only once the touch is over a target, hence the check before
    // the value is read. Secateurs reach just the cell under the finger, so there is one.
    ASSERT_TRUE(mouse.BlinkObjects().has_value());
    EXPECT_EQ(mouse.BlinkObjects()->size(), 1u);
    mouse.OnEndTouch(At(*View(6, 2)));
    Tick(0.1f, 5);
    ASSERT_EQ(Data.Used.size(), 1u);
    EXPECT_TRUE(View(6, 2)->FieldCell->IsEmpty());
    EXPECT_EQ(mouse.CurrentBoost(), nullptr);
}

TEST_F(ForestBoardTest, HitsShowTheHpLeftAndClearTheGround)
{
    Feed({"", "", "......", "......G", "......B"});
    Open();
    ForestFieldCellView* bush = View(6, 3);
    // The animation is played on the view directly, without the controller, so this covers only
    // what the cell shows. The bush goes from 2 to 1, and the overlay at index 0 replaces the one
    // at index 1.
    bush->PlayAffectAnim(Boost(1)).Done();
    Tick(0.1f, 5);
    EXPECT_EQ(bush->ShownHp(), 1);
    EXPECT_TRUE(bush->HpImages[0]->GetGameObject().ActiveSelf()) << "the HP-1 overlay";
    EXPECT_FALSE(bush->HpImages[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bush->content->GetGameObject().ActiveSelf());

    ForestFieldCellView* strong = View(6, 4);
    strong->PlayAffectAnim(Boost(3)).Done();
    EXPECT_EQ(strong->ShownHp(), 0) << "the poison clears any HP";
    EXPECT_FALSE(strong->content->GetGameObject().ActiveSelf());

    ForestFieldCellView* cleared = View(3, 2);
    // A cell with nothing left to hit hands back a promise that is already resolved, so a caller
    // waiting on several cells is not held up by the cleared ones among them.
    engine::Promise<void> nothing = cleared->PlayAffectAnim(Boost(1));
    EXPECT_TRUE(nothing.IsResolved());
    EXPECT_EQ(cleared->ShownHp(), 0);
    EXPECT_TRUE(cleared->content->GetGameObject().ActiveSelf()) << "a cleared cell plays nothing";
}

// The part of a picture on screen: its rectangle within every masking holder above it.
std::array<engine::Vector3, 4> ShownCorners(const engine::GameObject& picture)
{
    // Only corners 0 and 2 are narrowed below; 1 and 3 keep the unmasked rectangle, so callers
    // must read the bottom-left and the top-right alone. The const_cast is there because Ensure
    // takes a mutable object.
    auto shown = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(picture)).WorldCorners();
    for (engine::Transform* up = picture.GetTransform().Parent(); up != nullptr; up = up->Parent()) {
        if (up->GetGameObject().GetComponent<engine::RectMask2D>() == nullptr) {
            continue;
        }
        const auto mask = engine::RectTransform::Ensure(up->GetGameObject()).WorldCorners();
        // Two upright rectangles overlap from the larger of their lower left corners to the
        // smaller of their upper right ones: a picture from 0 to 200 under a mask from 50 to 150
        // shows 50 to 150. With no overlap the result is inverted, its lower corner beyond its
        // upper one.
        shown[0] = {std::max(shown[0].x, mask[0].x), std::max(shown[0].y, mask[0].y), 0};
        shown[2] = {std::min(shown[2].x, mask[2].x), std::min(shown[2].y, mask[2].y), 0};
    }
    return shown;
}

TEST_F(ForestBoardTest, AWorkableGrassCoversTheRewardInItsGroundWhole)
{
    // Cells (1, 1) and (1, 3) are grass directly above and below the cleared cell (1, 2), which
    // makes them workable while their rewards are still buried. The grass mark must enclose the
    // visible part of the reward on all four sides.
    Feed(ClearedTo(2));
    Reward(1, 1, ForestRewardType::TROLL_1, {ItemCount(Prize, 1)});
    Reward(1, 3, ForestRewardType::CHEST, {ItemCount(Prize, 1)});
    Data.Field()->OnUserUpdate();
    Open();
    for (const int row : {1, 3}) {
        SCOPED_TRACE(row);
        ForestFieldCellView* grass = View(1, row);
        ASSERT_TRUE(grass->FieldCell->IsCanUse());
        ASSERT_TRUE(grass->itemClip->GetGameObject().ActiveSelf()) << "the reward lies in the ground";
        ASSERT_TRUE(grass->HpImages[0]->GetGameObject().ActiveSelf());
        const auto mark = engine::RectTransform::Ensure(grass->HpImages[0]->GetGameObject()).WorldCorners();
        const auto reward = ShownCorners(grass->itemImage->GetGameObject());
        // Corners run bottom-left, top-left, top-right, bottom-right.
        EXPECT_LE(mark[0].x, reward[0].x);
        EXPECT_LE(mark[0].y, reward[0].y);
        EXPECT_GE(mark[2].x, reward[2].x);
        EXPECT_GE(mark[2].y, reward[2].y);
    }
}

TEST_F(ForestBoardTest, FlowersStayWhileTheViewKeepsItsServerColumn)
{
    Feed(ClearedTo(2));
    Open();
    for (int col = 3; col < 12; ++col) {
        ForestFieldCellView* view = View(col, 0);
        const bool shown = view->flowersImage->GetGameObject().ActiveSelf();
        // Binding the same cell again must not choose the flowers anew. Each view is compared with
        // its own first state, so it does not matter which of the columns have flowers.
        for (int again = 0; again < 4; ++again) {
            view->SetCell(view->FieldCell);
        }
        EXPECT_EQ(view->flowersImage->GetGameObject().ActiveSelf(), shown) << col;
    }
}

TEST_F(ForestBoardTest, ATrollWithoutItsAnimationShowsATileAndTheTileGoesWithTheTroll)
{
    Feed(ClearedTo(4));
    Reward(2, 2, ForestRewardType::TROLL_1, {ItemCount(Prize, 1)});
    Data.Field()->OnUserUpdate();
    Open();
    ForestFieldCellView* troll = View(2, 2);
    ASSERT_TRUE(troll->itemClip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(troll->itemImage->Enabled()) << "no skeleton to show, so the tile stands in";
    EXPECT_TRUE(troll->itemImage->GetSprite().has_value());
    const auto tile = engine::RectTransform::Ensure(troll->itemImage->GetGameObject()).WorldCorners();
    const auto cell = engine::RectTransform::Ensure(troll->GetGameObject()).WorldCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    EXPECT_GE(tile[0].y, cell[0].y) << "the tile stays inside its cell";
    const auto* bubble = troll->GetGameObject().GetComponentInChildren<BasicButton>(true);
    ASSERT_NE(bubble, nullptr) << "the waiting troll shows what it wants";
    const auto over = engine::RectTransform::Ensure(const_cast<BasicButton*>(bubble)->GetGameObject()).WorldCorners();
    // World y grows upwards, so the tile's top edge has to be at or under the bubble's bottom
    // edge.
    EXPECT_LE(tile[1].y, over[0].y) << "the treat bubble does not cover the troll's tile and its name";

    // The reward is removed in the model, marked dirty and announced by the update, the same path
    // a player's move takes. The view has to hide the tile from that alone, without being bound
    // again.
    troll->FieldCell->ClearReward();
    troll->FieldCell->SetDirty();
    Data.Field()->OnUserUpdate();
    EXPECT_FALSE(troll->itemClip->GetGameObject().ActiveSelf()) << "a treated troll leaves nothing behind";
}

TEST_F(ForestBoardTest, TheTreatBubbleOfATrollInAnyRowStaysOnTheBoard)
{
    // Column 0 is cleared in all five rows, so each troll stands in the open and waits. Row 0 is
    // the hard case: a bubble placed above its troll as in the lower rows could pass the board's
    // top edge.
    Feed({".", ".", ".", ".", "."});
    for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
        Reward(0, row, ForestRewardType::TROLL_1, {ItemCount(Prize, 1)});
    }
    Data.Field()->OnUserUpdate();
    Open();
    const auto board = Layout.View->scrollContainer->WorldCorners();
    for (int row = 0; row < ForestField::NUM_ROWS; ++row) {
        SCOPED_TRACE(row);
        const auto* bubble = View(0, row)->GetGameObject().GetComponentInChildren<BasicButton>(true);
        ASSERT_NE(bubble, nullptr) << "a waiting troll shows what it wants";
        const auto shown = engine::RectTransform::Ensure(const_cast<BasicButton*>(bubble)->GetGameObject()).WorldCorners();
        // Corners run bottom-left, top-left, top-right, bottom-right.
        EXPECT_LE(shown[1].y, board[1].y) << "not cut off above the board";
        EXPECT_GE(shown[0].y, board[0].y);
    }
}

TEST_F(ForestBoardTest, TheTrollPanelSitsBelowACellInTheUpperRowsAndAboveOneInTheLower)
{
    Feed({"", "", "....", "....", ""});
    Reward(3, 2, ForestRewardType::TROLL_1, {ItemCount(Prize, 1)});
    Reward(3, 3, ForestRewardType::TROLL_2, {ItemCount(Prize, 1)});
    Data.Field()->OnUserUpdate();
    Open();
    struct Case {
        int Row;
        float Offset;
        bool PointsUp;
    };
    ForestTrollInfoClip& panel = *Layout.TrollInfo;
    // The middle row counts as an upper one: row 2 puts the panel 200 below the cell with the
    // upward pointer, row 3 puts it 200 above with the downward one. The second click also moves
    // the open panel straight from one troll to the other.
    for (const Case& c : {Case{2, -200, true}, Case{3, 200, false}}) {
        SCOPED_TRACE(c.Row);
        ForestFieldCellView* troll = View(3, c.Row);
        Controller().OnCellClick(troll);
        ASSERT_EQ(panel.CurrentCell(), troll);
        // The panel's local position is relative to its parent, so the cell's world centre is
        // brought into that same space before the two are compared.
        const engine::Vector3 centre = panel.GetTransform().Parent()->InverseTransformPoint(troll->GetWorldCenter());
        EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().y, centre.y + c.Offset);
        EXPECT_EQ(panel.pipkaUp->GetGameObject().ActiveSelf(), c.PointsUp);
        EXPECT_EQ(panel.pipkaDown->GetGameObject().ActiveSelf(), !c.PointsUp);
        EXPECT_TRUE(panel.GetGameObject().ActiveSelf());
        // The panel under the middle row reaches past the board's bottom edge: nothing cuts its button.
        const auto whole = GameInputScriptView::ScreenRect(panel.btn->GetGameObject());
        const auto shown = GameInputScriptView::ShownPart(panel.btn->GetGameObject());
        // Either rectangle may be absent, so both are checked before they are read. Equal heights
        // then mean that no mask cuts the button.
        ASSERT_TRUE(whole && shown);
        EXPECT_FLOAT_EQ(shown->height, whole->height);
    }
}

TEST_F(ForestBoardTest, TheTrollPanelSetsTwoWishesSideBySide)
{
    Feed(ClearedTo(4));
    Reward(2, 2, ForestRewardType::TROLL_1, {ItemCount(Prize, 50), ItemCount(Prize, 1)});
    Data.Field()->OnUserUpdate();
    Open();
    Controller().OnCellClick(View(2, 2));
    // Layout groups place their children during the canvas update, so it is forced here; corners
    // read earlier could still be the unarranged ones.
    engine::Canvas::ForceUpdateCanvases();
    const engine::GameObject& items = Layout.TrollInfo->itemsContainer->GetGameObject();
    ASSERT_EQ(items.ChildCount(), 2u);
    const auto first = engine::RectTransform::Ensure(items.GetChild(0)).WorldCorners();
    const auto second = engine::RectTransform::Ensure(items.GetChild(1)).WorldCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right.
    EXPECT_LE(first[2].x, second[0].x) << "the second wish starts where the first ends";
}

TEST_F(ForestBoardTest, ABoostStartsOnlyOnceAPressIsDraggedMoreThan50UnitsToTheRight)
{
    // The items are built from the user, so the user comes first. The count of 2 is confirmed in
    // the same area it was set in, so a drag that does not start cannot be put down to an empty
    // stock.
    Game::User = std::make_shared<UserData>();
    Game::User->Items = std::make_shared<UserItems>(*Game::User);
    Game::User->Items->Set(*Boost(1), Areas::FARM, 2);
    ASSERT_EQ(Game::User->Items->GetCount(Boost(1)->Id, true, Areas::FARM), 2);
    Feed(ClearedTo(6));
    Open();
    ForestBoostOnPanel& button = *Layout.Boosts[0];
    button.Init(0, Boost(1), Layout.Game);
    const ForestGameMouseController& mouse = *Controller().MouseController;
    // Holding the button asks for the boost's hint; a drag that starts the boost puts it away.
    auto* hint = button.GetGameObject().GetComponent<HintDisplayMouseDown>();
    ASSERT_NE(hint, nullptr) << "the button names its boost while held";
    struct Case {
        float Dx;
        float Dy;
        bool Starts;
    };
    // The limit is strict and looks at the horizontal distance alone: 50 does not start the boost
    // and 51 does. The last case moves about 124 units in total but only 30 to the right, so it
    // does not start either, and neither does a long drag to the left.
    for (const Case& c : {Case{50, 0, false}, Case{51, 0, true}, Case{-80, 0, false}, Case{30, 120, false}}) {
        SCOPED_TRACE(c.Dx);
        engine::PointerEventData press;
        press.Position = {500, 200};
        hint->OnPointerDown(press);
        button.OnBeginDrag(press);
        engine::PointerEventData moved = press;
        moved.Position = {press.Position.x + c.Dx, press.Position.y + c.Dy};
        button.OnDrag(moved);
        EXPECT_EQ(mouse.CurrentBoost() != nullptr, c.Starts);
        EXPECT_EQ(button.IsDragging(), c.Starts);
        // Starting the boost hides the hint and also disables it, so that it cannot come back
        // during the drag. The release has to enable it again, because the next case presses the
        // same button.
        EXPECT_EQ(hint->ShowHint.Value(), !c.Starts);
        EXPECT_EQ(hint->Enabled(), !c.Starts);
        button.OnEndDrag(moved);
        EXPECT_EQ(mouse.CurrentBoost(), nullptr) << "a release off the board ends the drag";
        EXPECT_FALSE(button.IsDragging());
        EXPECT_FALSE(hint->ShowHint.Value());
        EXPECT_TRUE(hint->Enabled()) << "the next hold names the boost again";
    }
    EXPECT_TRUE(Data.Used.empty());
    // The user is global as well and is dropped so that later tests do not inherit this stock.
    Game::User.reset();
}

} // namespace
