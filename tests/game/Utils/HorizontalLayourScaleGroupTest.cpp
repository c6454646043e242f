/*
 * Lays out a row of two children under the fixture's canvas and checks the preferred width the
 * group reports and where each child lands. Every case builds its own group with MakeGroup, sets
 * order and scale, forces a canvas update so that the layout has run, and measures with LeftOf.
 */
#include "Utils/HorizontalLayourScaleGroup.h"

#include "game/SceneUiFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class HorizontalLayourScaleGroupTest : public SceneUiFixture {
protected:
    // A 300 x 100 group with two children wanting 50 x 20 and 70 x 30.
    HorizontalLayourScaleGroup& MakeGroup()
    {
        engine::GameObject& object = uitest::MakeBox("Group", *Canvas, {150, 50}, {300, 100});
        auto& group = object.AddComponent<HorizontalLayourScaleGroup>();
        group.SetPadding({5, 5, 0, 0});
        group.SetSpacing(10);
        // With expansion on, the 160 units left over from the group's 300 could be shared out and
        // the expected positions would no longer hold.
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        First = &AddChild(object, "First", {50, 20});
        Second = &AddChild(object, "Second", {70, 30});
        return group;
    }

    static engine::RectTransform& AddChild(engine::GameObject& group, const std::string& name, engine::Vector2 preferred)
    {
        engine::GameObject& child = engine::GameObject::Create(name, &group);
        auto& element = child.AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(preferred.x);
        element.SetPreferredHeight(preferred.y);
        return engine::RectTransform::Ensure(child);
    }

    // Distance of the child's left edge from the group's.
    static float LeftOf(const engine::RectTransform& child)
    {
        auto group = engine::RectTransform::Ensure(*child.GetGameObject().Parent()).WorldCorners();
        // Both corners are world positions, so the group's own place on the canvas cancels out.
        return child.WorldCorners()[0].x - group[0].x;
    }

    engine::RectTransform* First = nullptr;
    engine::RectTransform* Second = nullptr;
};

TEST_F(HorizontalLayourScaleGroupTest, ReportsAndPlacesItsChildrenAlongTheRow)
{
    struct Case {
        const char* Name;
        bool Reverse;
        float FirstScale;
        float PreferredWidth;
        float FirstLeft;
        float SecondLeft;
    };
    // The plain width is 5 + 50 + 10 + 70 + 5 = 140, with Second at 5 + 50 + 10 = 65. Reversed,
    // Second comes first at 5 and First follows at 5 + 70 + 10 = 85. At scale 2 First counts as
    // 100, so the width is 190 and Second starts at 115.
    const std::vector<Case> cases{
        {"two children, spacing and paddings", false, 1, 140, 5, 65},
        {"reversed", true, 1, 140, 85, 5},
        {"first counted at twice its scale", false, 2, 190, 5, 115},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        HorizontalLayourScaleGroup& group = MakeGroup();
        group.SetReverseArrangement(test.Reverse);
        group.SetChildScaleWidth(test.FirstScale != 1);
        First->SetLocalScale({test.FirstScale, 1, 1});
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredSize(group.GetRectTransform(), 0), test.PreferredWidth);
        EXPECT_NEAR(LeftOf(*First), test.FirstLeft, 1e-3f);
        EXPECT_NEAR(LeftOf(*Second), test.SecondLeft, 1e-3f);
        // First and Second dangle from here until the next MakeGroup sets them again.
        engine::Object::DestroyImmediate(&group.GetGameObject());
    }
}

} // namespace
