// What the sight check finds on a window as drawn: a white or pale box, a box
// named as a picture, or a button, with nothing drawn on it is an empty
// picture's box; another box drawn in a colour of its own is a shape of the
// window's art; a text on a box fills it; two texts on one place are over one
// another, unless one is the other's shadow.

#include "game/SceneUiFixture.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/WindowSightCheck.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class SightWindow : public AbstractWindow {};

struct SightCase {
    const char* What;
    // One child node of the window, in the templates' words.
    const char* Node;
    bool Empty;
};

const SightCase SIGHT_CASES[] = {
    {"a white box", R"({"name": "icon", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]}})", true},
    {"a pale card", R"({"name": "group", "rect": {"size": [160, 360]}, "image": {"color": [0.99, 0.95, 0.85, 1]}})",
        true},
    {"a coloured button", R"({"name": "rewardBox", "rect": {"size": [110, 110]},
        "image": {"color": [0.85, 0.35, 0.3, 1]}, "button": true})", true},
    {"a coloured box named as a picture", R"({"name": "picture", "rect": {"size": [220, 220]},
        "image": {"color": [0.85, 0.75, 0.5, 1]}})", true},
    {"a coloured table", R"({"name": "Table", "rect": {"size": [230, 110]}, "image": {"color": [0.95, 0.85, 0.55, 1]}})",
        false},
    {"a translucent flask", R"({"name": "flask", "rect": {"size": [140, 260]}, "image": {"color": [0.3, 0.3, 0.9, 0.6]}})",
        false},
    {"a white box with a text on it", R"({"name": "icon", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]},
        "children": [{"name": "count", "rect": {"size": [80, 40]}, "text": {"value": "x5", "size": 24}}]})", false},
    {"a white back", R"({"name": "cardBack", "rect": {"size": [120, 120]}, "image": {"color": [1, 1, 1, 1]}})", false},
    {"a white bar", R"({"name": "bar", "rect": {"size": [400, 40]}, "image": {"color": [1, 1, 1, 1]}})", false},
};

struct SightTextCase {
    const char* What;
    // Two texts of the window, in the templates' words.
    const char* Nodes;
    bool Over;
};

const SightTextCase SIGHT_TEXT_CASES[] = {
    {"two texts on one place", R"({"name": "a", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}},
        {"name": "b", "rect": {"size": [300, 60]}, "text": {"value": "sale", "size": 40}})", true},
    {"a text and its shadow", R"({"name": "shadow", "rect": {"position": [3, -3], "size": [300, 60]},
        "text": {"value": "-50%", "size": 40}}, {"name": "a", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}})",
        false},
    {"the same words far apart", R"({"name": "a", "rect": {"position": [45, 0], "size": [300, 60]},
        "text": {"value": "-50%", "size": 40}}, {"name": "b", "rect": {"size": [300, 60]}, "text": {"value": "-50%", "size": 40}})",
        true},
};

class WindowSightCheckTest : public SceneUiFixture {
protected:
    std::vector<std::string> FaultsWith(const std::string& node)
    {
        engine::GameObject& root = engine::GameObject::Create("SightWindow", Canvas);
        engine::RectTransform::Ensure(root).SetSizeDelta({800, 600});
        auto& window = root.AddComponent<SightWindow>();
        const auto builder = engine::UiDescription::FromText("SightWindow", R"({"children": [)" + node + "]}");
        EXPECT_TRUE(builder.has_value());
        if (builder) {
            (*builder)(root);
        }
        Frame();
        return WindowSightCheck::FaultsOf(window);
    }
    static bool FoundIn(const std::vector<std::string>& faults, const std::string& words)
    {
        return std::any_of(faults.begin(), faults.end(), [&words](const std::string& fault) {
            return fault.find(words) != std::string::npos;
        });
    }
};

TEST_F(WindowSightCheckTest, AnEmptyBoxIsAPaleOrPictureNamedBoxOrAButtonWithNothingOnIt)
{
    for (const SightCase& sight : SIGHT_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(sight.Node), "shows nothing"), sight.Empty) << sight.What;
    }
}

TEST_F(WindowSightCheckTest, TextsOverOneAnotherAreFoundButAShadowIsNot)
{
    for (const SightTextCase& sight : SIGHT_TEXT_CASES) {
        EXPECT_EQ(FoundIn(FaultsWith(sight.Nodes), "over one another"), sight.Over) << sight.What;
    }
}

} // namespace
