#include "UiTestSupport.h"

#include "engine/scene/Template.h"
#include "engine/ui/UiDescription.h"

#include <optional>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

class UiDescriptionTest : public uitest::UiTest {};

Vector2 WorldCentre(GameObject& object)
{
    auto corners = RectTransform::Ensure(object).WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Nodes without a "position" sit on their anchors; a parent pivoted at its
// corner once left them at that corner instead.
TEST_F(UiDescriptionTest, NodesWithoutAPositionSitOnTheirAnchorsWhateverTheParentsPivot)
{
    std::optional<engine::Template::Builder> builder = engine::UiDescription::FromText("test", R"({
        "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [200, 100], "position": [40, 30]},
        "children": [
            {"name": "sized", "rect": {"size": [20, 20]}},
            {"name": "bare"},
            {"name": "cornered", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [20, 20]}}
        ]})");
    ASSERT_TRUE(builder);
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& root = engine::Template("Panel", *builder).Instantiate(&canvas);
    const Vector2 origin = WorldCentre(root) - Vector2{100, 50};

    const struct {
        const char* Name;
        Vector2 Centre;
    } cases[] = {{"sized", {100, 50}}, {"bare", {100, 50}}, {"cornered", {200, 100}}};
    for (const auto& c : cases) {
        GameObject* child = root.Find(c.Name);
        ASSERT_NE(child, nullptr) << c.Name;
        const Vector2 centre = WorldCentre(*child) - origin;
        EXPECT_NEAR(centre.x, c.Centre.x, 0.01f) << c.Name;
        EXPECT_NEAR(centre.y, c.Centre.y, 0.01f) << c.Name;
    }
}

} // namespace
