// The HUD's layout on the home farm, at the screen sizes players run: its
// content laid out from the template in the HUD's frame, no two elements that
// can be on screen together overlap and none stands over the map's middle,
// where the player looks and taps.

#include "game/GameLoopFixture.h"

#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Elements the home farm never shows beside the others: each belongs to
// another map or mode, is kept off screen until opened, or is a notice that
// stands over the map for a moment.
const std::set<std::string> NOT_ON_THE_HOME_FARM = {
    // The estate's.
    "EstateExpDisplay", "EstateLevelSlider", "Estate2LevelSlider", "estateOrderIndicator", "estateOrdersNotify",
    "btnEstateLocations", "btnEstateHelicopter", "btnEstateHelicopter2", "btnEstatePass", "btnEstateBook",
    // A story island's offers, in place of the farm's.
    "panelStoryLeft", "panelStoryRight", "panelStoryTopRight",
    // Another player's farm and the zoo.
    "FriendsTopPanel", "btnTree", "ZooPanel",
    // The placement menu takes the buttons' place while it is open.
    "buildingPanel",
    // Hidden when the HUD is built and never shown.
    "btnFullScreenOn", "btnFullScreenOff", "btnZoomIn", "btnZoomOut", "BuildingButtonContainer",
    // Notices.
    "CenterTaskNotify", "UnlockDecorNotifyHUD", "badConnectionText",
};

// The groups whose members are laid out one by one; every other child of the
// content is one element.
const std::set<std::string> GROUPS = {"buttons", "offersController", "TutorConnectPanel"};

struct Box {
    std::string Name;
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool Empty() const { return Right <= Left || Top <= Bottom; }
    bool Overlaps(const Box& other) const
    {
        return std::min(Right, other.Right) > std::max(Left, other.Left) &&
               std::min(Top, other.Top) > std::max(Bottom, other.Bottom);
    }
};

Box ScreenBox(const engine::GameObject& object, const std::string& name)
{
    const auto corners = engine::RectTransform::Ensure(const_cast<engine::GameObject&>(object)).WorldCorners();
    return {name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

class HudLayoutTest : public GameLoopFixture {
protected:
    ~HudLayoutTest() override { engine::Screen::SetSize(0, 0); }

    // The content in a frame made as the game's main scene makes it, at that
    // screen size; every element counts, whatever the template switches on,
    // since the HUD's rules may show any of them.
    std::vector<Box> LayOut(int width, int height)
    {
        engine::Screen::SetSize(width, height);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas);
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& frame = engine::GameObject::Create("HUD", &canvas);
        engine::RectTransform::Ensure(frame).SetSizeDelta(
            {WindowsScaler::WINDOW_DEF_WIDTH, WindowsScaler::WINDOW_DEF_HEIGHT});
        frame.AddComponent<WindowsScaler>().SetFillsScreen(true);
        std::optional<engine::Template> content = WindowTemplates::Load(std::string(HUD::CONTENT_PATH));
        EXPECT_TRUE(content);
        if (!content) {
            return {};
        }
        engine::GameObject& root = content->Instantiate(&frame);
        Frame();
        std::vector<Box> boxes;
        for (engine::GameObject* child : root.Children()) {
            if (GROUPS.contains(child->Name())) {
                for (engine::GameObject* member : child->Children()) {
                    boxes.push_back(ScreenBox(*member, child->Name() + "/" + member->Name()));
                }
            } else {
                boxes.push_back(ScreenBox(*child, child->Name()));
            }
        }
        engine::Object::DestroyImmediate(&canvas);
        std::erase_if(boxes, [width, height](const Box& box) {
            const std::string name = box.Name.substr(box.Name.find('/') + 1);
            const Box screen{"", 0, 0, static_cast<float>(width), static_cast<float>(height)};
            return NOT_ON_THE_HOME_FARM.contains(name) || box.Empty() || !box.Overlaps(screen);
        });
        return boxes;
    }
};

TEST_F(HudLayoutTest, NoElementCoversAnotherOrTheMapsMiddleOnTheHomeFarm)
{
    const struct {
        int Width;
        int Height;
    } screens[] = {{1280, 720}, {1024, 768}};
    for (const auto& screen : screens) {
        const std::string size = std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
        const std::vector<Box> boxes = LayOut(screen.Width, screen.Height);
        ASSERT_GT(boxes.size(), 30U) << size << ": the content was laid out";
        const float w = static_cast<float>(screen.Width);
        const float h = static_cast<float>(screen.Height);
        const Box middle{"the map's middle", w / 3, h / 3, w * 2 / 3, h * 2 / 3};
        std::ostringstream faults;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].Overlaps(middle)) {
                faults << "\n  " << boxes[i].Name << " over the map's middle";
            }
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (boxes[i].Overlaps(boxes[j])) {
                    faults << "\n  " << boxes[i].Name << " and " << boxes[j].Name;
                }
            }
        }
        EXPECT_EQ(faults.str(), "") << size;
    }
}

// The frame reaches the screen's edges whatever their shape: on a 4:3 screen
// the counters stand at the top and the buttons at the bottom, as far from
// their edge (in the HUD's scale) as on a wide screen, not inside a 16:9 band
// across the middle.
TEST_F(HudLayoutTest, ElementsAnchoredToAnEdgeKeepTheirMarginToItOnEveryScreenShape)
{
    const struct {
        const char* Name;
        bool Top;
    } edges[] = {{"ExpDisplay", true}, {"money1", true}, {"buttons/shopButton", false}, {"buttons/homeButton", false}};
    auto margins = [this, &edges](int width, int height) {
        const std::vector<Box> boxes = LayOut(width, height);
        const float scale = std::min(width / 1920.0f, height / 1080.0f);
        std::vector<float> found;
        for (const auto& edge : edges) {
            auto box = std::find_if(boxes.begin(), boxes.end(), [&](const Box& b) { return b.Name == edge.Name; });
            EXPECT_NE(box, boxes.end()) << edge.Name;
            const float margin = box == boxes.end() ? -1 : edge.Top ? static_cast<float>(height) - box->Top : box->Bottom;
            found.push_back(margin / scale);
        }
        return found;
    };
    const std::vector<float> wide = margins(1280, 720);
    const std::vector<float> square = margins(1024, 768);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        EXPECT_GT(wide[i], 0.0f) << edges[i].Name;
        EXPECT_NEAR(square[i], wide[i], 0.5f) << edges[i].Name;
    }
}

} // namespace
