#include "UiTestSupport.h"

#include "engine/core/Log.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDescription.h"

#include <numbers>
#include <optional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

class UiDescriptionTest : public uitest::UiTest {};

// The centre is the midpoint of corners 0 and 2, which lie on one diagonal: lower-left and
// upper-right while the node is not turned. The midpoint stays right for a turned node too, since
// both ends of the diagonal move about the same centre.
Vector2 WorldCentre(GameObject& object)
{
    auto corners = RectTransform::Ensure(object).WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The diagonal's extent equals width and height only while the node is not turned: a 40 x 40
// square turned by 45 degrees would give about (0, 56.6). Use it on unrotated nodes.
Vector2 WorldSize(GameObject& object)
{
    auto corners = RectTransform::Ensure(object).WorldCorners();
    return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// Makes a new canvas on each call and returns the template's root below it, so root.Parent() is
// that canvas. A test that calls this in a loop destroys the parent to drop both together.
GameObject& Instantiate(const std::string& text)
{
    // The name given here is the one that logged warnings carry in brackets; the out-of-range test
    // searches for "[Windows/Test]".
    std::optional<engine::Template::Builder> builder = engine::UiDescription::FromText("Windows/Test", text);
    EXPECT_TRUE(builder);
    return engine::Template("Windows/Test", *builder).Instantiate(&uitest::MakeCanvas("Canvas"));
}

// Nodes without a "position" sit on their anchors; a parent pivoted at its
// corner once left them at that corner instead.
TEST_F(UiDescriptionTest, NodesWithoutAPositionSitOnTheirAnchorsWhateverTheParentsPivot)
{
    // The root's pivot is its lower-left corner, the setting in which a child placed by the
    // parent's pivot would differ from one placed by its anchors. None of the three children gives
    // a "position", and two of them give no anchors, so they use the default centre anchors.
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
    // Half of the 200 x 100 size taken from the centre leaves the root's lower-left corner,
    // without relying on the pivot or on where the canvas lies.
    const Vector2 origin = WorldCentre(root) - Vector2{100, 50};

    // Default anchors are the parent's middle, so "sized" and "bare" centre on (100, 50). Anchors
    // of (1, 1) put "cornered" on the upper-right corner, with half of it hanging outside the
    // parent.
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

// Where each kind of node lies inside a 200 x 100 parent, measured from the
// parent's lower-left corner: the same whatever the parent's pivot.
TEST_F(UiDescriptionTest, NodesLieByTheirAnchorsPivotAndPositionUnderAParentOfAnyPivot)
{
    const char* const children = R"([
        {"name": "bare"},
        {"name": "sized", "rect": {"size": [20, 20]}},
        {"name": "cornered", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [20, 20]}},
        {"name": "moved", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "size": [20, 20], "position": [10, 5]}},
        {"name": "pivoted", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "size": [20, 20],
            "position": [10, 5]}, "children": [{"name": "inner", "rect": {"size": [4, 4]}}]},
        {"name": "stretched", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -10]}},
        {"name": "stretchedMoved", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -10],
            "pivot": [1, 1], "position": [-5, -5]}},
        {"name": "topRow", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 10]}}
    ])";
    // Between spread anchors, "size" is added to the anchored span: "stretched" is 200 - 20 = 180
    // by 100 - 10 = 90. For "stretchedMoved" the pivot is the upper-right corner, moved by (-5,
    // -5) to (195, 95), so its centre is (195 - 90, 95 - 45) = (105, 50). "pivoted" has its
    // lower-left corner at (10, 5) and so its centre at (20, 15), which "inner" shares. "bare"
    // shows the default size of 100 x 100.
    const struct {
        const char* Name;
        Vector2 Centre;
        Vector2 Size;
    } nodes[] = {
        {"bare", {100, 50}, {100, 100}},
        {"sized", {100, 50}, {20, 20}},
        {"cornered", {200, 100}, {20, 20}},
        {"moved", {10, 5}, {20, 20}},
        {"pivoted", {20, 15}, {20, 20}},
        {"pivoted/inner", {20, 15}, {4, 4}},
        {"stretched", {100, 50}, {180, 90}},
        {"stretchedMoved", {105, 50}, {180, 90}},
        {"topRow", {100, 95}, {200, 10}},
    };
    // The parent's position stays (300, 200) while its pivot changes, so the parent itself lands
    // somewhere else in each pass. The expected table holds for all four only because it is
    // measured from the parent.
    for (const char* pivot : {"[0, 0]", "[0.5, 0.5]", "[1, 1]", "[0, 1]"}) {
        SCOPED_TRACE(std::string("parent pivot ") + pivot);
        GameObject& root = Instantiate(std::string(R"({"rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": )")
            + pivot + R"(, "size": [200, 100], "position": [300, 200]}, "children": )" + children + "}");
        // Worked out anew in each pass, because the root's corner moves with its pivot.
        const Vector2 origin = WorldCentre(root) - Vector2{100, 50};
        for (const auto& node : nodes) {
            // Find takes a path, so "pivoted/inner" reaches a grandchild.
            GameObject* child = root.Find(node.Name);
            ASSERT_NE(child, nullptr) << node.Name;
            const Vector2 centre = WorldCentre(*child) - origin;
            const Vector2 size = WorldSize(*child);
            EXPECT_NEAR(centre.x, node.Centre.x, 0.01f) << node.Name;
            EXPECT_NEAR(centre.y, node.Centre.y, 0.01f) << node.Name;
            EXPECT_NEAR(size.x, node.Size.x, 0.01f) << node.Name;
            EXPECT_NEAR(size.y, node.Size.y, 0.01f) << node.Name;
        }
        // Destroys the canvas made by Instantiate and the tree below it, so the next pass does not
        // pile up on this one. The root must not be used after this line.
        engine::Object::DestroyImmediate(root.Parent());
    }
}

// A turned node turns about its pivot: a square on its parent's top edge,
// turned by 45 degrees, shows a point above the edge (a speech bubble's tail).
TEST_F(UiDescriptionTest, ATurnedNodeTurnsAboutItsPivot)
{
    GameObject& root = Instantiate(R"({"rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "size": [200, 100]}, "children": [
        {"name": "tail", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "size": [40, 40], "position": [50, 0],
            "rotation": 45}}]})");
    // The corners keep their order when the node turns: index 0 is still the node's own lower-left
    // corner, wherever it now points.
    const auto corners = RectTransform::Ensure(*root.Find("tail")).WorldCorners();
    const Vector2 origin = WorldCentre(root) - Vector2{100, 50};
    // Half the diagonal of the 40 x 40 square, about 28.28. The default pivot is the square's
    // middle, so each corner ends up this far from (50, 100).
    const float half = 20 * std::numbers::sqrt2_v<float>;
    // A positive angle turns counter-clockwise: the lower-left corner swings to the bottom, the
    // upper-left to the left, the upper-right to the top at about y = 128.28, and the lower-right
    // to the right.
    const Vector2 expected[] = {{50, 100 - half}, {50 - half, 100}, {50, 100 + half}, {50 + half, 100}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[i].x - origin.x, expected[i].x, 0.01f);
        EXPECT_NEAR(corners[i].y - origin.y, expected[i].y, 0.01f);
    }
}

// A value past what a layout can hold would overflow to a size that is not a
// number on the way to the screen: it is refused, and the node keeps its default.
// A node the template switches off starts inactive with everything under it;
// its children keep their own flag, so switching the node on shows them as written.
TEST_F(UiDescriptionTest, NodesMarkedInactiveStartSwitchedOff)
{
    GameObject& root = Instantiate(R"({"children": [
        {"name": "shown"},
        {"name": "off", "active": false, "children": [{"name": "inner"}, {"name": "innerOff", "active": false}]},
        {"name": "on", "active": true}]})");
    // Self is the node's own flag, InHierarchy that flag combined with its ancestors' flags.
    // "off/inner" separates the two: its own flag is on, yet it is inactive because "off" is. Find
    // has to reach inactive nodes for these checks to work.
    const struct {
        const char* Path;
        bool Self;
        bool InHierarchy;
    } cases[] = {{"shown", true, true}, {"off", false, false}, {"off/inner", true, false},
        {"off/innerOff", false, false}, {"on", true, true}};
    for (const auto& c : cases) {
        GameObject* node = root.Find(c.Path);
        ASSERT_NE(node, nullptr) << c.Path;
        EXPECT_EQ(node->ActiveSelf(), c.Self) << c.Path;
        EXPECT_EQ(node->ActiveInHierarchy(), c.InHierarchy) << c.Path;
    }
    // Only the parent is switched on. "inner" follows because its own flag was never cleared,
    // while "innerOff" stays off by its own flag.
    root.Find("off")->SetActive(true);
    EXPECT_TRUE(root.Find("off/inner")->ActiveInHierarchy());
    EXPECT_FALSE(root.Find("off/innerOff")->ActiveInHierarchy());
}

// One value is bad in each case, and the pair it belongs to is dropped whole: [20, 3e38] leaves
// the size at (100, 100), not (20, 100). The limits are tighter than what a float can hold, as
// 3e38 and -200000 both fit in a float and are still refused.
TEST_F(UiDescriptionTest, SizesPositionsAndFractionsOutOfRangeKeepTheirDefaultsAndAreLogged)
{
    std::vector<std::string> warnings;
    // Only warnings are kept, so lines of other levels cannot upset the count checked below.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    const struct {
        const char* Member;
        const char* Key;
    } cases[] = {
        {R"("rect": {"size": [1e300, 20]})", "size"},
        {R"("rect": {"size": [20, 3e38]})", "size"},
        {R"("rect": {"size": [-200000, 20]})", "size"},
        {R"("rect": {"position": [0, 1e39]})", "position"},
        {R"("rect": {"anchorMin": [-1, 0]})", "anchorMin"},
        {R"("rect": {"anchorMax": [0.5, 1e20]})", "anchorMax"},
        {R"("rect": {"pivot": [2, 0.5]})", "pivot"},
        {R"("text": {"value": "x", "size": 1e9})", "size"},
        {R"("rect": {"rotation": 1e9})", "rotation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Member);
        // Emptied before the template is read, so that the single warning expected below belongs
        // to this case.
        warnings.clear();
        GameObject& root = Instantiate(std::string("{") + c.Member + "}");
        const RectTransform& rect = RectTransform::Ensure(root);
        // The whole rect is compared in each case, not just the member under test, which also
        // shows that refusing one value leaves the others at their defaults.
        EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 100}));
        EXPECT_EQ(rect.AnchoredPosition(), (Vector2{}));
        EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.AnchorMax(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rect.LocalRotation(), 0);
        // Only the case with a "text" member has this component; the rect cases skip the check.
        if (auto* text = root.GetComponent<engine::Text>()) {
            EXPECT_EQ(text->FontSize(), 14) << "the default";
        }
        // Exactly one warning: the refusal is neither silent nor reported twice. Being an ASSERT,
        // it also guards the indexing below.
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_NE(warnings[0].find("[Windows/Test]"), std::string::npos) << warnings[0];
        // The key is matched with its quotes, so the warning has to name the member itself.
        EXPECT_NE(warnings[0].find(std::string("\"") + c.Key + "\""), std::string::npos) << warnings[0];
        engine::Object::DestroyImmediate(root.Parent());
    }
    engine::Log::RemoveSink(sink);
}

// A template is built by walking its nodes recursively: one nested deeper
// than the reader's limit gives no template and a logged error naming it,
// where it once overflowed the stack.
TEST_F(UiDescriptionTest, ATemplateNestedPastTheLimitGivesNone)
{
    // Each level opens an object and an array, hence "]}" to close it. With 100000 levels the text
    // is well formed, so depth is the only reason to refuse it.
    std::string text;
    for (int level = 0; level < 100000; ++level) {
        text += R"({"name": "n", "children": [)";
    }
    for (int level = 0; level < 100000; ++level) {
        text += "]}";
    }
    std::vector<std::string> errors;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    // Instantiate is not used here, since it expects a builder and this text must give none.
    const bool built = engine::UiDescription::FromText("Windows/Deep", text).has_value();
    // Removed before the checks, because a failing ASSERT leaves the function while the sink would
    // still refer to `errors`.
    engine::Log::RemoveSink(sink);
    EXPECT_FALSE(built);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("[Windows/Deep]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nested deeper than"), std::string::npos) << errors[0];
}

// A rounded or labelled image stands in for art that does not exist yet; it
// keeps the plain colour's size in layouts, and a plain image has no sprite.
TEST_F(UiDescriptionTest, RoundedAndLabelledImagesGetAStandInOfTheirOwnColour)
{
    GameObject& root = Instantiate(R"({"children": [
        {"name": "back", "rect": {"size": [100, 60]}, "image": {"color": [1, 1, 1, 0.9], "rounded": true}},
        {"name": "sign", "rect": {"size": [40, 40]}, "image": {"color": [0.9, 0.6, 0.2, 1], "label": "!"}},
        {"name": "plain", "rect": {"size": [40, 40]}, "image": {"color": [1, 0, 0, 1]}}]})");
    const struct {
        const char* Name;
        bool StandIn;
        std::string Label;
    } cases[] = {{"back", true, ""}, {"sign", true, "!"}, {"plain", false, ""}};
    for (const auto& c : cases) {
        const auto* image = root.Find(c.Name)->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << c.Name;
        const auto& sprite = image->GetSprite();
        const auto standIn = sprite ? engine::SpriteStandIn::FromPath(sprite->PicturePath) : std::nullopt;
        ASSERT_EQ(standIn.has_value(), c.StandIn) << c.Name;
        if (c.StandIn) {
            EXPECT_EQ(standIn->Label, c.Label) << c.Name;
            // The fill is white because the image's colour multiplies it; a fill in the layout's
            // colour would apply that colour twice.
            EXPECT_EQ(standIn->Fill, engine::Color::White()) << c.Name << ": the image's colour tints it";
            EXPECT_EQ(image->PreferredWidth(), 0) << c.Name;
        }
    }
}

// A text's outline comes with its colour and width; a text without one has none.
TEST_F(UiDescriptionTest, ATextsOutlineIsReadWithItsColourAndWidth)
{
    GameObject& root = Instantiate(R"({"children": [
        {"name": "ringed", "text": {"value": "20/50", "outline": {"color": [0.2, 0.1, 0, 1], "width": 0.08}}},
        {"name": "plain", "text": {"value": "20/50"}}]})");
    const auto* ringed = root.Find("ringed")->GetComponent<engine::Text>();
    const auto* plain = root.Find("plain")->GetComponent<engine::Text>();
    ASSERT_NE(ringed, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(ringed->OutlineWidth(), 0.08f);
    EXPECT_EQ(ringed->OutlineColor(), engine::Color(0.2f, 0.1f, 0, 1));
    // Width 0 is how a text without an outline shows itself.
    EXPECT_EQ(plain->OutlineWidth(), 0);
}

// The layout's colour stands for the art while none is there: a tint meant for
// the art (white, or a panel's green) multiplies it, and tints real art alone.
TEST_F(UiDescriptionTest, ATintForTheArtMultipliesTheLayoutsColourWhileAStandInShows)
{
    GameObject& root = Instantiate(R"({"children": [
        {"name": "plain", "rect": {"size": [40, 40]}, "image": {"color": [0.8, 0.6, 0.4, 1]}},
        {"name": "tile", "rect": {"size": [40, 40]}, "image": {"color": [0.8, 0.6, 0.4, 1], "rounded": true}},
        {"name": "art", "rect": {"size": [40, 40]}, "image": {"color": [0.8, 0.6, 0.4, 1]}}]})");
    // Gives "art" a sprite with a real picture path, after which the layout's colour no longer
    // counts for it.
    root.Find("art")->GetComponent<engine::Image>()->SetSprite(engine::Sprite{"img/field", {40, 40}});
    const engine::Color green{0.5f, 1, 0.5f, 1};
    const struct {
        const char* Name;
        engine::Color White;
        engine::Color Green;
    } cases[] = {
        {"plain", {0.8f, 0.6f, 0.4f, 1}, {0.4f, 0.6f, 0.2f, 1}},
        {"tile", {0.8f, 0.6f, 0.4f, 1}, {0.4f, 0.6f, 0.2f, 1}},
        {"art", engine::Color::White(), green},
    };
    for (const auto& c : cases) {
        const auto* image = root.Find(c.Name)->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << c.Name;
        EXPECT_EQ(image->TintOfArt(engine::Color::White()), c.White) << c.Name;
        EXPECT_EQ(image->TintOfArt(green), c.Green) << c.Name;
    }
}

} // namespace
