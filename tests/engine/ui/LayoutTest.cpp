#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

namespace {

class LayoutTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        Canvas = &uitest::MakeCanvas("Canvas");
    }

    // A 300 x 100 group with its lower-left corner at (0, 0).
    template <typename Group>
    Group& MakeGroup(Vector2 size = {300, 100})
    {
        GameObject& object = uitest::MakeBox("Group", *Canvas, size / 2, size);
        return object.AddComponent<Group>();
    }

    static RectTransform& AddChild(GameObject& group, const std::string& name, Vector2 preferred, float flexible = -1)
    {
        GameObject& child = GameObject::Create(name, &group);
        auto& element = child.AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        element.SetFlexibleWidth(flexible);
        return RectTransform::Ensure(child);
    }

    // The child's rectangle relative to the group's upper-left corner, y down.
    static Rect Placed(const RectTransform& child)
    {
        auto corners = child.WorldCorners();
        auto groupCorners = RectTransform::Ensure(*child.GetGameObject().Parent()).WorldCorners();
        return {corners[1].x - groupCorners[1].x, groupCorners[1].y - corners[1].y, corners[2].x - corners[1].x,
            corners[1].y - corners[0].y};
    }

    GameObject* Canvas = nullptr;
};

void ExpectPlaced(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct RowCase {
    const char* Name;
    engine::RectOffset Padding;
    float Spacing;
    TextAnchor Alignment;
    bool ControlWidth;
    bool ForceExpandWidth;
    bool Reverse;
    Rect First;
    Rect Second;
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment)
{
    // Children want 50 x 20 and 70 x 30; the group is 300 x 100; heights are
    // controlled without expansion, so children keep their preferred heights.
    // Expanded, the 160 spare units are shared equally; a child whose size is
    // kept is aligned inside its expanded cell.
    const RowCase cases[] = {
        {"packed left", {5, 5, 10, 10}, 10, TextAnchor::UpperLeft, true, false, false, {5, 10, 50, 20}, {65, 10, 70, 30}},
        {"centred", {5, 5, 10, 10}, 10, TextAnchor::MiddleCenter, true, false, false, {85, 40, 50, 20}, {145, 35, 70, 30}},
        {"lower right", {5, 5, 10, 10}, 10, TextAnchor::LowerRight, true, false, false, {165, 70, 50, 20}, {225, 60, 70, 30}},
        {"expanded", {5, 5, 10, 10}, 10, TextAnchor::UpperLeft, true, true, false, {5, 10, 130, 20}, {145, 10, 150, 30}},
        {"sizes kept, expanded cells", {0, 0, 0, 0}, 0, TextAnchor::UpperCenter, false, true, false, {25, 0, 100, 20}, {175, 0, 100, 30}},
        {"reversed", {5, 5, 10, 10}, 10, TextAnchor::UpperLeft, true, false, true, {85, 10, 50, 20}, {5, 10, 70, 30}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& group = MakeGroup<engine::HorizontalLayoutGroup>();
        group.SetPadding(c.Padding);
        group.SetSpacing(c.Spacing);
        group.SetChildAlignment(c.Alignment);
        group.SetChildControlWidth(c.ControlWidth);
        group.SetChildForceExpandWidth(c.ForceExpandWidth);
        group.SetChildForceExpandHeight(false);
        group.SetReverseArrangement(c.Reverse);
        RectTransform& first = AddChild(group.GetGameObject(), "First", {50, 20});
        RectTransform& second = AddChild(group.GetGameObject(), "Second", {70, 30});
        if (!c.ControlWidth) {
            first.SetSizeDelta({100, 20});
            second.SetSizeDelta({100, 30});
        }
        engine::Canvas::ForceUpdateCanvases();
        ExpectPlaced(Placed(first), c.First);
        ExpectPlaced(Placed(second), c.Second);
        engine::Object::DestroyImmediate(&group.GetGameObject());
    }
}

TEST_F(LayoutTest, GroupsReportTheSizeTheirChildrenNeed)
{
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>();
    row.SetPadding({5, 5, 0, 0});
    row.SetSpacing(10);
    AddChild(row.GetGameObject(), "a", {50, 20});
    AddChild(row.GetGameObject(), "b", {70, 30});
    engine::Canvas::ForceUpdateCanvases();
    RectTransform& rect = row.GetRectTransform();
    EXPECT_EQ(engine::LayoutUtility::GetPreferredSize(rect, 0), 140);
    EXPECT_EQ(engine::LayoutUtility::GetPreferredSize(rect, 1), 30);
}

TEST_F(LayoutTest, VerticalGroupStacksDownwardsAndSharesSpareRoomByFlexibility)
{
    auto& column = MakeGroup<engine::VerticalLayoutGroup>({100, 300});
    column.SetPadding({10, 10, 20, 0});
    column.SetSpacing(5);
    column.SetChildForceExpandHeight(false);
    RectTransform& header = AddChild(column.GetGameObject(), "Header", {0, 40});
    RectTransform& body = AddChild(column.GetGameObject(), "Body", {0, 60});
    body.GetGameObject().GetComponent<engine::LayoutElement>()->SetFlexibleHeight(1);
    RectTransform& footer = AddChild(column.GetGameObject(), "Footer", {0, 30});
    engine::Canvas::ForceUpdateCanvases();

    ExpectPlaced(Placed(header), {10, 20, 80, 40});
    ExpectPlaced(Placed(body), {10, 65, 80, 200});
    ExpectPlaced(Placed(footer), {10, 270, 80, 30});
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner)
{
    struct Case {
        const char* Name;
        engine::GridLayoutGroup::Corner Corner;
        engine::GridLayoutGroup::Axis Axis;
        std::vector<Vector2> Expected;
    };
    const Case cases[] = {
        {"rows from upper left", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Horizontal,
            {{5, 5}, {65, 5}, {125, 5}, {5, 55}}},
        {"columns from upper left", engine::GridLayoutGroup::Corner::UpperLeft, engine::GridLayoutGroup::Axis::Vertical,
            {{5, 5}, {5, 55}, {65, 5}, {65, 55}}},
        {"rows from lower right", engine::GridLayoutGroup::Corner::LowerRight, engine::GridLayoutGroup::Axis::Horizontal,
            {{125, 55}, {65, 55}, {5, 55}, {125, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // 190 wide with padding 5: three 50-wide cells with spacing 10 fit a row.
        auto& grid = MakeGroup<engine::GridLayoutGroup>({190, 200});
        grid.SetPadding({5, 5, 5, 5});
        grid.SetCellSize({50, 40});
        grid.SetSpacing({10, 10});
        grid.SetStartCorner(c.Corner);
        grid.SetStartAxis(c.Axis);
        if (c.Axis == engine::GridLayoutGroup::Axis::Vertical) {
            grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
            grid.SetConstraintCount(2);
        }
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 4; ++i) {
            cells.push_back(&RectTransform::Ensure(GameObject::Create("Cell" + std::to_string(i), &grid.GetGameObject())));
        }
        engine::Canvas::ForceUpdateCanvases();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ExpectPlaced(Placed(*cells[i]), {c.Expected[i].x, c.Expected[i].y, 50, 40});
        }
        engine::Object::DestroyImmediate(&grid.GetGameObject());
    }
}

TEST_F(LayoutTest, SizeFitterGrowsWithItsTextAndItsParentRowFollows)
{
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>({400, 50});
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    RectTransform& label = RectTransform::Ensure(GameObject::Create("Label", &row.GetGameObject()));
    auto& text = label.GetGameObject().AddComponent<engine::Text>();
    text.SetFontSize(20);
    text.SetText("abcd");
    RectTransform& after = AddChild(row.GetGameObject(), "After", {30, 30});
    engine::Canvas::ForceUpdateCanvases();
    // The estimate measures half the font size per character.
    ExpectPlaced(Placed(label), {0, 0, 40, 24});
    EXPECT_NEAR(Placed(after).x, 40, 1e-3f);

    text.SetText("abcdefgh");
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Placed(label).width, 80, 1e-3f);
    EXPECT_NEAR(Placed(after).x, 80, 1e-3f);

    GameObject& badge = uitest::MakeBox("Badge", *Canvas, {500, 500}, {10, 10});
    auto& fitter = badge.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& badgeText = badge.AddComponent<engine::Text>();
    badgeText.SetFontSize(10);
    badgeText.SetText("x99");
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectTransform::Ensure(badge).Size(), Vector2(15, 10));
}

// Counts the layout passes of its element.
class PassCounter : public engine::Component, public engine::ILayoutController {
public:
    void SetLayoutHorizontal() override { ++Passes; }
    void SetLayoutVertical() override {}
    int Passes = 0;
};

TEST_F(LayoutTest, LayoutIsRebuiltOnlyAfterAChange)
{
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>();
    auto& counter = row.GetGameObject().AddComponent<PassCounter>();
    RectTransform& first = AddChild(row.GetGameObject(), "First", {50, 20});
    RectTransform& second = AddChild(row.GetGameObject(), "Second", {50, 20});
    row.SetChildForceExpandWidth(false);
    engine::Canvas::ForceUpdateCanvases();
    int afterBuild = counter.Passes;
    EXPECT_GE(afterBuild, 1);

    engine::Canvas::ForceUpdateCanvases();
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.Passes, afterBuild);

    row.SetSpacing(0);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.Passes, afterBuild);

    first.GetGameObject().SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.Passes, afterBuild + 1);
    EXPECT_NEAR(Placed(second).x, 0, 1e-3f);

    first.GetGameObject().SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.Passes, afterBuild + 2);
    EXPECT_NEAR(Placed(second).x, 50, 1e-3f);

    row.SetSpacing(7);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(counter.Passes, afterBuild + 3);
    EXPECT_NEAR(Placed(second).x, 57, 1e-3f);
}

TEST_F(LayoutTest, IgnoredChildrenKeepTheirPlace)
{
    auto& row = MakeGroup<engine::HorizontalLayoutGroup>();
    row.SetChildForceExpandWidth(false);
    RectTransform& badge = AddChild(row.GetGameObject(), "Badge", {20, 20});
    badge.GetGameObject().GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    badge.SetAnchoredPosition({123, 45});
    RectTransform& item = AddChild(row.GetGameObject(), "Item", {50, 20});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(123, 45));
    EXPECT_NEAR(Placed(item).x, 0, 1e-3f);
}

} // namespace
