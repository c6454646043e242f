// The lazy list: a 400 x 300 view over 20 rows of 100 units, whose content
// views exist only for the rows in sight and move between rows as they
// scroll; and the rectangle tests behind it.

#include "game/UI/WidgetFixture.h"

#include "UI/General/RendererExtensions.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollItemViewContent.h"
#include "UI/General/ScrollViewAdvanced.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Draws a number; counts how often it was given data.
class NumberView : public ScrollItemViewContent {
public:
    // The list hands its data over untyped. The cast holds only because the fixture fills the list
    // with shared pointers to int; other data would need another view.
    void SetData(const std::shared_ptr<void>& data) override
    {
        Shown = *std::static_pointer_cast<int>(data);
        ++Draws;
    }
    // The value -1 is not in the data, so a view that was never given a row cannot pass for row 0.
    int Shown = -1;
    int Draws = 0;
};

// Builds the list by hand. Row i covers 100 * i to 100 * i + 100 units below the content's top,
// and the view shows 300 units from its scroll offset. The expected rows in the tests follow from
// that: at offset 250 the sight runs from 250 to 550 and touches rows 2 to 5.
class ScrollViewAdvancedTest : public WidgetFixture {
protected:
    ScrollViewAdvancedTest()
    {
        engine::GameObject& view = uitest::MakeImage("List", *Canvas, {400, 300}, {400, 300});
        view.AddComponent<engine::RectMask2D>();
        Scroll = &view.AddComponent<engine::ScrollRect>();
        // Unrestricted movement keeps the scroll view from pulling the content back, so the
        // positions the tests set directly stay as set.
        Scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        Scroll->SetHorizontal(false);
        Content = &engine::RectTransform::Ensure(engine::GameObject::Create("Content", &view));
        // Anchoring the content and its pivot to the top left corner makes an offset of 0 show the
        // first row, and a growing y move the content up towards later rows.
        Content->SetAnchors({0, 1}, {0, 1});
        Content->SetPivot({0, 1});
        Content->SetSizeDelta({400, 2000});
        Content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        Scroll->SetContent(Content);

        List = &view.AddComponent<ScrollViewAdvanced>();
        List->scrollContent = Content;
        // The template's function builds one row under the root it is given. The container is
        // stretched over the row, so a content view placed in it takes the row's size.
        List->rowTemplate = engine::Template("Row", [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root).SetSizeDelta({400, 100});
            auto& row = root.AddComponent<ScrollItemViewAdvanced>();
            engine::GameObject& place = engine::GameObject::Create("container", &root);
            uitest::Stretch(engine::RectTransform::Ensure(place));
            row.container = &engine::RectTransform::Ensure(place);
        });
        List->contentTemplate = engine::Template("Number", [](engine::GameObject& root) {
            uitest::Stretch(engine::RectTransform::Ensure(root));
            root.AddComponent<NumberView>();
        });
        // This counts newly made content views only, which is how the tests tell creation from
        // reuse.
        List->OnCreate = [this](ScrollItemViewContent&) { ++Created; };
        // Each row's datum equals its index, so the numbers drawn can be read directly as row
        // indices.
        for (int i = 0; i < 20; ++i) {
            Data.push_back(std::make_shared<int>(i));
        }
    }

    // The numbers drawn by the rows that hold a content view.
    std::vector<int> Drawn() const
    {
        std::vector<int> shown;
        for (const auto& row : List->Items()) {
            if (row->Content) {
                // The cast is right because the content template adds a NumberView and nothing
                // else that could be the row's content.
                shown.push_back(static_cast<NumberView*>(row->Content.Get())->Shown);
            }
        }
        return shown;
    }

    // One world unit a pixel, looking at the middle of the 800 x 600 screen.
    static void PixelCamera()
    {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        // The orthographic size is half the visible height: 300 gives 600 units for 600 pixels,
        // and centring on 400, 300 puts the world's origin in the screen's corner.
        eye.GetTransform().SetPosition({400, 300, -10});
        eye.AddComponent<engine::Camera>().SetOrthographicSize(300);
    }

    void ScrollBy(float y)
    {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + engine::Vector2{0, y});
        // The list notices the moved content only as frames run, so the rows are up to date once
        // this returns.
        Frames(2);
    }

    engine::ScrollRect* Scroll = nullptr;
    engine::RectTransform* Content = nullptr;
    ScrollViewAdvanced* List = nullptr;
    std::vector<std::shared_ptr<void>> Data;
    int Created = 0;
};

TEST_F(ScrollViewAdvancedTest, OnlyRowsInSightGetAContentView)
{
    List->Init(&Data);
    EXPECT_EQ(List->Items().size(), 20u);
    // Row 3 begins at 300, exactly on the lower edge, and does not count as in sight.
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Created, 3);
    EXPECT_FALSE(List->Items()[10]->Content) << "a row never seen has no content";
}

TEST_F(ScrollViewAdvancedTest, ScrolledOutViewsAreParkedAndReusedByIncomingRows)
{
    List->Init(&Data);
    // Rows 0 and 1 leave and park two views, while rows 3, 4 and 5 come in. Two of these take the
    // parked views and the third needs a new one, which raises the total from 3 to 4.
    ScrollBy(250);
    EXPECT_EQ(Drawn(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(Created, 4) << "one more view for the fourth row partly in sight";
    // At offset 1250 the sight runs to 1550. Rows 2 to 5 are checked before rows 12 to 15, so
    // their four views are already parked when the new rows ask for them.
    ScrollBy(1000);
    EXPECT_EQ(Drawn(), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(Created, 4) << "rows coming into sight reuse parked views";

    // Rows are checked in order: the first rows come back before the last ones
    // leave, so they get new views and the last ones' views are parked.
    ScrollBy(-1250);
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Created, 7);
    EXPECT_EQ(List->CachedCount(), 4u);

    // Now the first rows leave first: their three views join the four parked ones, and the four
    // incoming rows are served from those seven.
    ScrollBy(1250);
    EXPECT_EQ(Drawn(), (std::vector<int>{12, 13, 14, 15}));
    EXPECT_EQ(Created, 7);
    auto* reused = static_cast<NumberView*>(List->Items()[12]->Content.Get());
    EXPECT_GE(reused->Draws, 2) << "a reused view is given its new row's data";
    EXPECT_EQ(&reused->GetGameObject().Parent()->GetTransform(), List->Items()[12]->container.Get())
        << "a reused view sits in its new row's container";
}

TEST_F(ScrollViewAdvancedTest, InitWithoutDataEmptiesTheList)
{
    List->Init(&Data);
    ScrollBy(500);
    List->Init(nullptr);
    EXPECT_TRUE(List->Items().empty());
    EXPECT_EQ(List->CachedCount(), 0u);
    // The child count is read only after a frame, which gives destroyed rows time to leave the
    // hierarchy.
    Frame();
    EXPECT_EQ(Content->GetGameObject().ChildCount(), 0u);
}

TEST_F(ScrollViewAdvancedTest, ParkedViewsAreFoundByTheirData)
{
    List->Init(&Data);
    // The row is told directly that it went out of sight, without scrolling. The first call gives
    // up its content, so the second finds nothing to park.
    List->Items()[0]->OnInvisible();
    List->Items()[0]->OnInvisible();
    EXPECT_EQ(List->CachedCount(), 1u) << "a repeated call parks nothing more";
    EXPECT_NE(List->GetFromCache(Data[0]), nullptr);
    EXPECT_EQ(List->GetFromCache(Data[1]), nullptr);
    // The lookup compares pointers: this new 0 has the same value as the first datum but another
    // address.
    EXPECT_EQ(List->GetFromCache(std::make_shared<int>(0)), nullptr) << "the same object, not an equal one";
}

TEST_F(ScrollViewAdvancedTest, ScrollToItemMovesOnlyAlongTheScrollingAxis)
{
    List->Init(&Data);
    const float x = Content->AnchoredPosition().x;
    List->ScrollToItem(5);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().x, x);
    // The target is the middle of the item: 5 * 100 + 50 = 550, brought to the top edge of the
    // view.
    EXPECT_NEAR(Content->AnchoredPosition().y, 550, 1.0f) << "five rows and half the sixth up";
}

TEST_F(ScrollViewAdvancedTest, ScreenTestsFollowTheScreenSize)
{
    PixelCamera();
    engine::GameObject& box = uitest::MakeBox("box", *Canvas, {700, 100}, {20, 20});
    engine::RectTransform& rect = engine::RectTransform::Ensure(box);
    engine::RectTransform& orphan = engine::RectTransform::Ensure(engine::GameObject::Create("orphan"));
    EXPECT_FALSE(RendererExtensions::IsVisible(orphan)) << "a rectangle without a parent";

    const bool onFullScreen = RendererExtensions::IsVisible(rect);
    // The box stands 700 across, which lies within a width of 800 but beyond a width of 400.
    engine::Screen::SetSize(400, 600);
    const bool onNarrowScreen = RendererExtensions::IsVisible(rect);
    EXPECT_NE(onFullScreen, onNarrowScreen) << "the screen is read on every test, not once";
}

TEST_F(ScrollViewAdvancedTest, ARectangleIsVisibleInAnotherWhenACornerLiesInside)
{
    PixelCamera();
    engine::GameObject& panel = uitest::MakeBox("panel", *Canvas, {200, 200}, {200, 200});
    struct Case {
        engine::Vector2 Centre;
        bool Visible;
    };
    // The panel covers 100 to 300 on both axes and an icon reaches 25 from its centre. At 305 its
    // left edge is at 280, inside; at 330 it is at 305, outside; at a height of 500 it starts at
    // 475, well above the panel.
    for (const Case& c : {Case{{200, 200}, true}, Case{{305, 200}, true}, Case{{330, 200}, false}, Case{{200, 500}, false}}) {
        engine::GameObject& icon = uitest::MakeBox("icon", *Canvas, c.Centre, {50, 50});
        EXPECT_EQ(RendererExtensions::IsVisibleIn(engine::RectTransform::Ensure(icon), engine::RectTransform::Ensure(panel)),
            c.Visible)
            << c.Centre.x << ", " << c.Centre.y;
    }
}

// A strip wider in rows than in sight: the tile its edge cuts is drawn up to the edge only.
TEST_F(ScrollViewAdvancedTest, AStripCutsTheTileItsEdgeCrosses)
{
    engine::GameObject& strip = uitest::MakeImage("Strip", *Canvas, {400, 450}, {400, 100});
    // The content object is made before AddHorizontal, which is passed only the strip and the two
    // templates.
    engine::GameObject::Create("scrollContent", &strip);
    // Two cells of 150 take up 300 of the strip's 400, so the third, ending at 450, is the one its
    // edge crosses.
    ScrollViewAdvanced* cells = ScrollViewAdvanced::AddHorizontal(&strip, ScrollViewAdvanced::FixedRow("Cell", 150, 100),
        engine::Template("Tile", [](engine::GameObject& root) {
            uitest::Stretch(engine::RectTransform::Ensure(root));
            root.AddComponent<NumberView>();
            // The image gives the tile something to draw; without it no item named "Tile" would be
            // collected.
            root.AddComponent<engine::Image>();
        }));
    ASSERT_NE(cells, nullptr);
    cells->Init(&Data);
    Frames(2);
    const std::vector<engine::UiDrawItem> items = engine::UiDrawList::Collect();
    const auto view = std::find_if(items.begin(), items.end(), [](const engine::UiDrawItem& item) {
        return item.Source != nullptr && item.Source->GetGameObject().Name() == "Strip";
    });
    ASSERT_NE(view, items.end());
    // The strip's own image fills the strip, so its screen rectangle serves as the edge the tiles
    // are measured against.
    const engine::Rect edge = view->ScreenRect;
    int cut = 0;
    for (const engine::UiDrawItem& item : items) {
        if (item.Source == nullptr || item.Source->GetGameObject().Name() != "Tile") {
            continue;
        }
        // A clip is present only on an item that gets cut; otherwise the whole rectangle is drawn
        // and must itself lie within the edge.
        const engine::Rect drawn = item.Clip ? *item.Clip : item.ScreenRect;
        EXPECT_GE(drawn.x, edge.x);
        EXPECT_LE(drawn.XMax(), edge.XMax());
        cut += item.Clip ? 1 : 0;
    }
    // This also stops the test from passing when the loop met no tiles at all.
    EXPECT_GT(cut, 0) << "a tile stands across the edge";
}

// A grid of two lines: the rows go down a column before the next column, and
// only the columns in sight get content views.
TEST_F(ScrollViewAdvancedTest, AGridFillsItsLinesColumnByColumn)
{
    engine::GameObject& grid = uitest::MakeImage("Grid", *Canvas, {400, 450}, {280, 200});
    engine::GameObject::Create("scrollContent", &grid);
    ScrollViewAdvanced* cells = ScrollViewAdvanced::AddHorizontalGrid(&grid, 2, {150, 100},
        ScrollViewAdvanced::FixedRow("Cell", 150, 100), List->contentTemplate);
    ASSERT_NE(cells, nullptr);
    cells->Init(&Data);
    Frames(2);
    // World positions are compared as differences between cells, so the test does not depend on
    // where the grid stands. World y grows upwards, hence the first cell less the second gives
    // +100.
    const auto place = [cells](int index) {
        const engine::Vector3 at = cells->Items()[static_cast<std::size_t>(index)]->GetGameObject().GetTransform().Position();
        return engine::Vector2{at.x, at.y};
    };
    EXPECT_FLOAT_EQ(place(1).x, place(0).x) << "the second row is under the first";
    EXPECT_FLOAT_EQ(place(0).y - place(1).y, 100);
    EXPECT_FLOAT_EQ(place(2).x - place(0).x, 150) << "the third row starts the next column";
    EXPECT_FLOAT_EQ(place(2).y, place(0).y);
    int shown = 0;
    for (const auto& row : cells->Items()) {
        shown += row->Content ? 1 : 0;
    }
    // The view is 280 wide: the columns starting at 0 and 150 reach into it and the one at 300
    // does not, which leaves two columns of two rows.
    EXPECT_EQ(shown, 4) << "two whole columns of the ten are in sight";
}

} // namespace
