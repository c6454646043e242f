// The academy window: nodes split into categories by id, laid out on the grid
// with their line points, the content fitted to the deepest row, the lines
// between parents and children with their fill, and a category change that
// rebuilds only for another list.

#include "game/UI/Screens/Academy/AcademyFixture.h"

#include "UI/Screens/Academy/AcademyTreeConnectionsDrawer.h"
#include "UI/Screens/Academy/AcademyTreeElement.h"
#include "UI/Screens/Academy/AcademyTreeLine.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Category = AcademyWindow::Category;

// One drawn line as the tests compare it: its anchored position, its length along its own
// direction, and its fill. The defaulted comparison lets a whole vector be checked at once, with
// floats matched exactly.
struct LineShape {
    float X;
    float Y;
    float Length;
    bool Filled;
    bool operator==(const LineShape&) const = default;
};

class AcademyWindowTest : public test::AcademyFixture {
protected:
    AcademyWindow& Open()
    {
        AcademyWindow* window = AcademyWindow::Of();
        EXPECT_NE(window, nullptr);
        Frames(3);
        return *window;
    }
    // The lines of one sub-container: 0 horizontal, 1 vertical.
    static std::vector<LineShape> Lines(AcademyWindow& window, std::size_t container)
    {
        std::vector<LineShape> shapes;
        // Shapes come out in child order, so the expected lists below depend on the order in which
        // the lines are drawn. A child without an AcademyTreeLine reads as unfilled.
        for (engine::GameObject* child : window.linesContainer->Children()[container]->Children()) {
            auto& rect = engine::RectTransform::Ensure(*child);
            const auto* line = child->GetComponent<AcademyTreeLine>();
            shapes.push_back({rect.AnchoredPosition().x, rect.AnchoredPosition().y,
                container == 0 ? rect.SizeDelta().x : rect.SizeDelta().y, line != nullptr && line->IsFilled()});
        }
        return shapes;
    }
    static std::vector<int> Ids(const AcademyWindow::Nodes& nodes)
    {
        std::vector<int> ids;
        for (const auto& node : nodes) {
            ids.push_back(node->Id);
        }
        return ids;
    }
};

TEST_F(AcademyWindowTest, NodesFallIntoTheirCategoryByIdRange)
{
    // Each category owns a block of a thousand ids. The edges are tested on both sides: 999 and
    // 5000 belong to none, while 1000 and 4999 are the outermost ids that still have a category.
    const struct {
        int Id;
        Category Expected;
    } cases[] = {{999, Category::None}, {1000, Category::Cultures}, {1500, Category::Cultures}, {2500, Category::Industry},
        {3200, Category::Animals}, {4100, Category::Trees}, {4999, Category::Trees}, {5000, Category::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(AcademyWindow::CategoryOf(c.Id), c.Expected) << c.Id;
    }
    AcademyWindow& window = Open();
    EXPECT_EQ(Ids(window.cultures), (std::vector<int>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(Ids(window.trees), (std::vector<int>{4001, 4002}));
    EXPECT_EQ(Ids(window.animals), (std::vector<int>{3200}));
    EXPECT_EQ(Ids(window.industry), (std::vector<int>{2500}));
    EXPECT_EQ(AcademyWindow::GetCurrentTreeNode(0)->Id, 1001) << "the window starts on cultures";
    // The index counts within the shown category. Cultures has four nodes, so 4 is one past the
    // end, and both it and -1 give null.
    EXPECT_EQ(AcademyWindow::GetCurrentTreeNode(4), nullptr);
    EXPECT_EQ(AcademyWindow::GetCurrentTreeNode(-1), nullptr);
}

TEST_F(AcademyWindowTest, AnElementSitsInItsGridCellWithItsLinePointsAndTheContentFitsTheDeepestRow)
{
    // For an element of 200 by 150 the grid steps 285 across and 220 down, which leaves gaps of 85
    // and 70. Two steps each way give 570 and -440; y falls as the tree goes down.
    const engine::Vector2 place = AcademyTreeElement::GridPosition({200, 150}, 2, 3);
    EXPECT_EQ(place, (engine::Vector2{570, -440}));
    // The points hang from the element's top edge at -440. The inset of 20 gives top -460 and,
    // from the lower edge at -590, bottom -570. The centre is 75 down at -515, and halfDown lies
    // in the middle of the 70 gap: -590 - 35 = -625.
    const AcademyTreeElement::LinePoints points = AcademyTreeElement::PointsAt(place, 150, 20);
    EXPECT_EQ(points.top, (engine::Vector2{570, -460}));
    EXPECT_EQ(points.center, (engine::Vector2{570, -515}));
    EXPECT_EQ(points.bottom, (engine::Vector2{570, -570}));
    EXPECT_EQ(points.halfDown, (engine::Vector2{570, -625}));

    AcademyWindow& window = Open();
    ASSERT_EQ(AcademyWindow::currentElements.size(), 4u);
    const AcademyTreeElement& deepest = *AcademyWindow::currentElements[3];
    // Asserted first because the numbers that follow hold only for this element size: row 4 starts
    // three steps of 220 down, at -660, and four steps make the content 880 high.
    ASSERT_EQ(engine::RectTransform::Ensure(deepest.GetGameObject()).SizeDelta(), (engine::Vector2{200, 150}));
    EXPECT_EQ(engine::RectTransform::Ensure(deepest.GetGameObject()).AnchoredPosition(), (engine::Vector2{570, -660}));
    EXPECT_EQ(window.content->SizeDelta().y, 880) << "row 4 of elements 150 high";
}

TEST_F(AcademyWindowTest, LinesJoinParentsAndChildrenAndFillWhereTheNeedIsMet)
{
    AtLevel(1001, 1);
    // The element of 1001 starts at y 0, so its centre is -75 and its half-way point -185: the
    // leaving line is 110 long. Each arriving line runs another 110, from -185 to -295, the centre
    // of an element one row down.
    AcademyWindow& window = Open();
    // 1001 leaves down to its half-way point; 1002 (met) and 1003 (needs level 2) arrive from there.
    EXPECT_EQ(Lines(window, 1), (std::vector<LineShape>{{0, -75, 110, true}, {0, -185, 110, true}, {285, -185, 110, false}}));
    // The horizontal line spans one column step at the half-way height. At level 1 it is drawn
    // unfilled, as is the line to 1003, which needs level 2.
    EXPECT_EQ(Lines(window, 0), (std::vector<LineShape>{{0, -185, 285, false}}));
    const AcademyTreeElement& parent = *AcademyWindow::currentElements[0];
    EXPECT_EQ(parent.linesTop.size(), 1u);
    EXPECT_EQ(parent.linesMid.size(), 1u);
    EXPECT_EQ(parent.linesBot.size(), 2u) << "both arriving lines belong to their parent";

    Press(*window.treesBtn);
    Frames(1);
    // Each the other's only relative: one line from the parent's centre to the child's top.
    EXPECT_EQ(Lines(window, 1), (std::vector<LineShape>{{0, -75, 165, false}}));
    EXPECT_TRUE(Lines(window, 0).empty());
    // A copy of the list, so that the second press is compared with the very elements shown before
    // it.
    const auto before = AcademyWindow::currentElements;
    Press(*window.treesBtn);
    EXPECT_EQ(AcademyWindow::currentElements, before) << "the shown category is not rebuilt";
}

TEST_F(AcademyWindowTest, AResearchReachingTheFirstChildsNeedReplaysTheLinesButNotIntoUnreachableChildren)
{
    Hold({{COINS, 500}, {TOKEN, 40}});
    AcademyWindow& window = Open();
    ASSERT_FALSE(Lines(window, 1)[0].Filled);
    AcademyUpgradeWindow* upgrade = AcademyUpgradeWindow::Of(NodeOf(1001));
    ASSERT_NE(upgrade, nullptr);
    Frames(3);
    // The level rises and the operation is queued within this call, before any frame runs. The
    // promise and the closing of the window are checked only after 180 frames of 0.02 s, which
    // make 3.6 s.
    const engine::Promise<void> researched = upgrade->ResearchBtnClick();
    EXPECT_EQ(NodeOf(1001)->CurrentUpgradeLevel, 1);
    EXPECT_TRUE(WasQueued("academyupd"));
    Frames(180, 0.02f);
    EXPECT_TRUE(researched.IsResolved());
    EXPECT_EQ(Windows->GetOpenWindow<AcademyUpgradeWindow>(), nullptr) << "a research closes the window";
    // Read from the current list after the frames have run, because the research refreshes the
    // elements. The replay fills the leaving and the horizontal line but neither arriving one,
    // whereas a tree drawn afresh at level 1 fills the line to 1002 and leaves the horizontal one
    // empty.
    const AcademyTreeElement& parent = *AcademyWindow::currentElements[0];
    EXPECT_TRUE(parent.linesTop[0]->IsFilled()) << "the leaving line";
    EXPECT_TRUE(parent.linesMid[0]->IsFilled()) << "the horizontal line";
    EXPECT_FALSE(parent.linesBot[0]->IsFilled() || parent.linesBot[1]->IsFilled())
        << "1003 is not reachable yet, so no arriving line fills";
    EXPECT_TRUE(AcademyWindow::currentElements[1]->upgradeIcon->ActiveSelf()) << "the elements were refreshed: 1002 can now be researched";
    window.Back();
    Frames(30, 0.02f);
    EXPECT_EQ(Windows->GetOpenWindow<AcademyWindow>(), nullptr) << "the academy closes after a research";
}

} // namespace
