/*
 * Checks the UI helper functions: plain calls for vectors, numbers, colours, pairing and JSON
 * paths first, then tree walks, pointer queries and tweens on a live canvas. The first group needs
 * no fixture and mostly compares one call with one result. The second builds its objects through
 * WidgetFixture and steps time where a tween or a destruction has to finish. Some tests change
 * static state, such as the screen size or the device type, and set it again at their end because
 * later tests share it.
 */
#include "UI/Utils/ColorUtils.h"
#include "UI/Utils/JsonUtils.h"
#include "UI/Utils/MathUtils.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/Utils/Util.h"
#include "UI/Utils/VectorUtils.h"

#include "game/UI/WidgetFixture.h"

#include "engine/json/Parser.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

TEST(UiMathTest, ComparisonsAndClampsFollowTheirEnds)
{
    EXPECT_TRUE(VectorUtils::IsInside(engine::Vector2{5, 50}, {0, 0}, {10, 100}));
    EXPECT_FALSE(VectorUtils::IsInside(engine::Vector2{5, 50}, {0, 0}, {10, 20}));
    // The rectangle starts at x 10 and is 100 wide, so its right edge is at 110. The edge itself
    // is inside and 110.1 is not.
    EXPECT_TRUE(VectorUtils::IsInside(engine::Vector2{110, 20}, engine::Rect{10, 20, 100, 50}));
    EXPECT_FALSE(VectorUtils::IsInside(engine::Vector2{110.1f, 20}, engine::Rect{10, 20, 100, 50}));
    // The bounds may come in either order: 5 and 3 still mean 3 to 5, so 7 is cut to 5.
    EXPECT_EQ(MathUtils::ClampBetween(7, 5, 3), 5);
    EXPECT_EQ(MathUtils::ClampBetween(1, 3, 5), 3);
    EXPECT_EQ(VectorUtils::Clamp(engine::Vector3{-1, 5, 9}, {0, 0, 0}, {4, 4, 4}), (engine::Vector3{0, 4, 4}));
    // The two floats are neighbours, one smallest step apart, so the default comparison is
    // practically exact. With a tolerance given, a difference equal to it still counts as close.
    EXPECT_FALSE(MathUtils::CloseTo(1, 1.0000001f));
    EXPECT_TRUE(MathUtils::CloseTo(1, 1));
    EXPECT_TRUE(MathUtils::CloseTo(1, 1.5f, 0.5f));
    // The width needs 0.5 and the height 1. By default the smaller is used for both axes, which
    // keeps the aspect; passing false keeps each axis on its own. A source width of 0 gives a
    // scale of 0 instead of a division by zero.
    EXPECT_EQ(MathUtils::GetScalesToFit({200, 100}, {100, 100}), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(MathUtils::GetScalesToFit({200, 100}, {100, 100}, false), (engine::Vector2{0.5f, 1}));
    EXPECT_EQ(MathUtils::GetScalesToFit({0, 100}, {100, 100}, false), (engine::Vector2{0, 1}));
    // An empty argument leaves its axis unchanged: 1 * 2, 2 as it was, 3 * 3.
    EXPECT_EQ(VectorUtils::MultiplyElementWise({1, 2, 3}, 2, {}, 3), (engine::Vector3{2, 2, 9}));
    EXPECT_EQ(VectorUtils::Add(engine::Vector2{1, 2}, {}, 3), (engine::Vector2{1, 5}));
}

TEST(UiMathTest, FloatTowardsStepsByAtMostTheMaximum)
{
    struct Case {
        float From, Towards, Max, Step;
    };
    // The result is the signed step to add and not the new position. The sign of the maximum is
    // ignored, so -2 allows a step of 2 upwards, and a distance of 0.5 under a maximum of 1 is
    // covered whole without overshooting.
    for (const Case& c : std::vector<Case>{{0, 10, -2, 2}, {5, 5, 1, 0}, {0, -3, 1, -1}, {0, 0.5f, 1, 0.5f}}) {
        EXPECT_EQ(MathUtils::FloatTowards(c.From, c.Towards, c.Max), c.Step) << c.From << " -> " << c.Towards;
    }
}

TEST(UiMathTest, RandomChoicesStayInTheirRanges)
{
    for (int i = 0; i < 50; ++i) {
        // The bounds are handed over in reverse on purpose: the result must still lie from 1 to 3.
        float value = MathUtils::RandomBetween(3, 1);
        EXPECT_TRUE(value >= 1 && value <= 3);
    }
    std::vector<int> list{7};
    EXPECT_EQ(MathUtils::RandomFromCollection(&list), 7);
    // With no collection there is nothing to choose, and the default of the element type comes
    // back.
    EXPECT_EQ(MathUtils::RandomFromCollection<int>(nullptr), 0);
}

TEST(UiMathTest, ScreenRectIncludesItsEdges)
{
    engine::Screen::SetSize(800, 600);
    EXPECT_TRUE(VectorUtils::InScreenRect(engine::Vector2{0, 0}));
    EXPECT_TRUE(VectorUtils::InScreenRect(engine::Vector2{800, 600}));
    EXPECT_FALSE(VectorUtils::InScreenRect(engine::Vector2{-0.1f, 5}));
    // The screen size is static and there is no fixture here to look after it, so the test sets it
    // itself before leaving.
    engine::Screen::SetSize(0, 0);
}

TEST(UiColorTest, NumbersGiveChannelsBetweenZeroAndOne)
{
    const engine::Color red{1, 0, 0, 1};
    EXPECT_EQ(ColorUtils::NumberToColor(0xff0000ffu), red);
    // The same 32 bits passed as a signed number are negative, and must still give the same
    // channels.
    EXPECT_EQ(ColorUtils::NumberToColor(static_cast<std::int32_t>(0xff0000ffu)), red);
    EXPECT_EQ(ColorUtils::HexToColor("ff0000ff"), red);
    // Short text is read as a number, so "80" fills only the lowest byte, which is alpha: 128 /
    // 255. Text that is not hexadecimal or has more digits than 32 bits can hold gives no colour.
    EXPECT_EQ(ColorUtils::HexToColor("80"), (engine::Color{0, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(ColorUtils::HexToColor("zz"), std::nullopt);
    EXPECT_EQ(ColorUtils::HexToColor("123456789"), std::nullopt);
    // Empty arguments leave green and blue as they are. The sum is not clamped: alpha 1 + 1 stays
    // 2.
    EXPECT_EQ(ColorUtils::Add(red, -0.5f, {}, {}, 1), (engine::Color{0.5f, 0, 0, 2}));
    EXPECT_EQ(ColorUtils::SetAlpha(red, 0.25f), (engine::Color{1, 0, 0, 0.25f}));
}

TEST(UiPairwiseTest, UnmatchedElementsPairWithDefaultsOnlyWhenAsked)
{
    struct Case {
        std::vector<std::string> Left, Right;
        bool InvokeIfNone;
        std::vector<std::string> Calls;
    };
    // The shorter list decides how many real pairs there are. With the flag on, the surplus of
    // either list is still handed over with an empty string on the other side, so "b:" has no
    // right element and ":y" no left one.
    const std::vector<Case> cases{
        {{"a", "b", "c"}, {"x"}, true, {"a:x", "b:", "c:"}},
        {{"a", "b", "c"}, {"x"}, false, {"a:x"}},
        {{"a"}, {"x", "y", "z"}, true, {"a:x", ":y", ":z"}},
        {{"a"}, {"x", "y", "z"}, false, {"a:x"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        Util::Pairwise<std::string, std::string>(
            c.Left, c.Right, [&](const std::string& t, const std::string& v) { calls.push_back(t + ":" + v); },
            c.InvokeIfNone);
        EXPECT_EQ(calls, c.Calls);
    }
}

TEST(UiJsonPathTest, PathsSelectTheirTokens)
{
    auto document = engine::json::Parse(
        R"({"items":[{"count":3,"name":"egg"},{"count":5}],"a b":[1,2],"level":7,"flag":true,"none":null})");
    ASSERT_TRUE(document);
    engine::json::Node root(*document);
    struct Case {
        const char* Path;
        std::optional<int> Count;
    };
    const std::vector<Case> cases{
        {"level", 7},
        {"$.level", 7},
        {"items[0].count", 3},
        {"$.items[1].count", 5},
        {"$['items'][1]['count']", 5},
        {"[\"a b\"][1]", 2},
        {"items[2].count", std::nullopt},
        {"items[0].missing", std::nullopt},
        {"items[-1]", std::nullopt},
        {"items[0", std::nullopt},
        {"$level", std::nullopt},
        {"items..count", std::nullopt},
        {"level.deeper", std::nullopt},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a written 0 can be told from an untouched variable. For an int the
        // call reports success even where the path finds nothing, and writes 0. That covers an
        // index past the end, a malformed path such as "items[0" or "$level", and a step into a
        // number such as "level.deeper".
        int count = -1;
        EXPECT_TRUE(JsonUtils::TryGetValue(root, c.Path, count)) << c.Path;
        EXPECT_EQ(count, c.Count.value_or(0)) << c.Path;
    }
    std::string name;
    EXPECT_TRUE(JsonUtils::TryGetValue(root, "items[0].name", name));
    EXPECT_EQ(name, "egg");
    // A string is stricter than an int: an absent key, a null or a value of another type makes the
    // call return false.
    EXPECT_FALSE(JsonUtils::TryGetValue(root, "items[1].name", name));
    EXPECT_FALSE(JsonUtils::TryGetValue(root, "none", name));
    EXPECT_FALSE(JsonUtils::TryGetValue(root, "level", name)) << "a number is not a text";
}

TEST(UiJsonPathTest, SetValueHandsOnlyPresentChildren)
{
    auto document = engine::json::Parse(R"({"level":7,"list":[4,5]})");
    engine::json::Node root(*document);
    std::vector<int> got;
    std::function<void(int)> collect = [&](int value) { got.push_back(value); };
    JsonUtils::SetValue(root, "level", collect);
    JsonUtils::SetValue(root, "missing", collect);
    JsonUtils::SetValue(*JsonUtils::Child(root, "list"), std::size_t{1}, collect);
    // An empty function is accepted and simply not called, so the list ends as 7 from "level" and
    // 5 from index 1 of the array.
    JsonUtils::SetValue(root, "level", std::function<void(int)>());
    EXPECT_EQ(got, (std::vector<int>{7, 5}));
}

// Gives the tests below the canvas, pointer and stepped time that the plain tests above do
// without.
class UiTreeTest : public WidgetFixture {};

TEST_F(UiTreeTest, WalksVisitParentsBeforeChildrenAndSearchesBreadthFirst)
{
    // Two branches: root, item_1, x, deep and root, item_22, y, deep. The second "deep" is
    // switched off, and the walks below must still reach it.
    engine::GameObject& root = engine::GameObject::Create("root");
    engine::GameObject& a = engine::GameObject::Create("item_1", &root);
    engine::GameObject::Create("deep", &engine::GameObject::Create("x", &a));
    engine::GameObject& b = engine::GameObject::Create("item_22", &root);
    engine::GameObject& shallow = engine::GameObject::Create("deep", &engine::GameObject::Create("y", &b));
    shallow.SetActive(false);

    std::vector<std::string> order;
    Util::ForeachChildrenRecursively(&root, [&](engine::GameObject& node) { order.push_back(node.Name()); });
    // The walk begins with the root itself and finishes the whole item_1 branch before it enters
    // item_22.
    EXPECT_EQ(order, (std::vector<std::string>{"root", "item_1", "x", "deep", "item_22", "y", "deep"}));

    auto numbered = Util::FindAllInChildrenRecursivelyByRegEx(&root, std::regex("\\d+"));
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered[1].second, "22");
    // The function supplies the text that the expression is tried on, and a node for which it
    // gives nothing is skipped. Only the matching uses that text: the node found is still called
    // "y".
    auto renamed = Util::FindAllInChildrenRecursivelyByRegEx(&root, std::regex("^Y$"),
        [](const std::string& name) -> std::optional<std::string> {
            return name == "y" ? std::optional<std::string>("Y") : std::nullopt;
        });
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].first->Name(), "y");

    auto direct = Util::FindInChildrenByName(root, std::regex("\\d"));
    ASSERT_EQ(direct.size(), 2u);
    // Here each child comes with all matches in its name, so "item_22" gives two single digits,
    // where "\\d+" above gave one "22".
    EXPECT_EQ(direct[1].second, (std::vector<std::string>{"2", "2"}));

    // The path need not start directly below the root: x is a child of item_1, and the "deep"
    // found is the one under it.
    EXPECT_EQ(Util::FindInChildrenRecursively(&root, "x/deep")->Parent(), &a.GetChild(0));
    EXPECT_EQ(Util::FindInChildrenRecursively(&root, "nothing"), nullptr);

    std::vector<std::string> parents;
    Util::ForeachParentRecursively(shallow, [&](engine::GameObject& node) { parents.push_back(node.Name()); });
    // The climb starts at the parent, so the node itself is not in the list, and it goes on up to
    // the root.
    EXPECT_EQ(parents, (std::vector<std::string>{"y", "item_22", "root"}));

    Util::DestroyAllChildren(root);
    Frame();
    EXPECT_EQ(root.ChildCount(), 0u);
}

TEST_F(UiTreeTest, OnlyBlockingLayersHoldThePointerWhenAsked)
{
    engine::GameObject& pass = uitest::MakeImage("pass", *Canvas, {100, 100}, {50, 50});
    pass.SetLayer(Util::NON_BLOCKING_LAYER);
    Pointer.At({100, 100});
    EXPECT_TRUE(Util::IsPointerOverUIObject());
    EXPECT_FALSE(Util::IsPointerOverUIObject(true));
    // This check does not leave the non-blocking layer out, so the image alone is enough to hold
    // the controls.
    EXPECT_TRUE(Util::CheckIfUIBlocksControls());

    // Centred at 110 and 50 wide, it covers 85 to 135 and so lies under the pointer at 100 as
    // well. Both images are now hit, hence the two raycast results.
    uitest::MakeImage("blocker", *Canvas, {110, 110}, {50, 50});
    EXPECT_TRUE(Util::IsPointerOverUIObject(true));
    EXPECT_EQ(Util::RaycastAllAtMousePos().size(), 2u);

    Pointer.At({400, 400});
    EXPECT_FALSE(Util::IsPointerOverUIObject());
    // On a handheld the pointer position alone does not count; there must also be a touch. The
    // type is static, so it is set to Desktop again at the end.
    Util::CurrentDeviceType = Util::DeviceType::Handheld;
    Pointer.At({100, 100});
    EXPECT_FALSE(Util::CheckIfUIBlocksControls()) << "no finger is down";
    Pointer.Touches.push_back({});
    EXPECT_TRUE(Util::CheckIfUIBlocksControls());
    Util::CurrentDeviceType = Util::DeviceType::Desktop;
}

TEST_F(UiTreeTest, PresetTweensEndWhereTheyPromise)
{
    engine::GameObject& panel = uitest::MakeImage("panel", *Canvas, {100, 100}, {50, 50});
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    TweenUtils::GetScaleFadeAnim(group, 1, 0.3f, 0.0f);
    // The starting state is applied by the call itself, before any frame, so the panel does not
    // flash at full size. The 0.4 second wait then outlasts the 0.3 second tween.
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (engine::Vector3{0, 0, 0}));
    Seconds(0.4f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));

    // A scale other than 1 shows that the wobble returns to the scale it found and not to a fixed
    // one. It is under way at 0.1 seconds and over by 0.22.
    panel.GetTransform().SetLocalScale({2, 2, 1});
    engine::Sequence wobble = TweenUtils::OnSelectAnimation(panel);
    Seconds(0.1f);
    EXPECT_NE(panel.GetTransform().LocalScale(), (engine::Vector3{2, 2, 1}));
    Seconds(0.12f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_FALSE(wobble.IsActive());
}

} // namespace
