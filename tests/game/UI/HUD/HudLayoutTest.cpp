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
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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
    // Notices; the decor toast's strip, picture and the shop icon it flies to.
    "CenterTaskNotify", "notifyBG", "entityIconHolder", "shopIcon", "badConnectionText",
};

// The groups whose members are laid out one by one; every other child of the
// content is one element.
const std::set<std::string> GROUPS = {"buttons", "offersController", "TutorConnectPanel", "UnlockDecorNotifyHUD"};

struct Box {
    std::string Name;
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    bool Empty() const { return Right <= Left || Top <= Bottom; }
    std::pair<float, float> Middle() const { return {(Left + Right) / 2, (Bottom + Top) / 2}; }
    bool Contains(std::pair<float, float> point) const
    {
        return point.first > Left && point.first < Right && point.second > Bottom && point.second < Top;
    }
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
    std::vector<Box> LayOut(int width, int height, const std::set<std::string>& notShown = NOT_ON_THE_HOME_FARM)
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
        CoveredCaptions(root);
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
        std::erase_if(boxes, [width, height, &notShown](const Box& box) {
            const std::string name = box.Name.substr(box.Name.find('/') + 1);
            const Box screen{"", 0, 0, static_cast<float>(width), static_cast<float>(height)};
            return notShown.contains(name) || box.Empty() || !box.Overlaps(screen);
        });
        return boxes;
    }

    // A button's picture standing over the middle of its own caption, where
    // the centred word is drawn, as laid out in the last LayOut, one a line.
    // Badges in a corner may touch the caption's box and a faint glow may lie
    // under it; they leave the word readable.
    std::string CoveredCaptions() const { return _coveredCaptions; }

private:
    void CoveredCaptions(engine::GameObject& root)
    {
        std::ostringstream faults;
        for (engine::GameObject* group : root.Children()) {
            if (!GROUPS.contains(group->Name())) {
                continue;
            }
            for (engine::GameObject* button : group->Children()) {
                for (engine::GameObject* caption : button->Children()) {
                    if (caption->GetComponent<engine::Text>() == nullptr) {
                        continue;
                    }
                    for (engine::GameObject* picture : button->Children()) {
                        const auto* image = picture->GetComponent<engine::Image>();
                        if (image != nullptr && image->GetColor().a > 0.5f &&
                            picture->GetComponent<engine::Text>() == nullptr &&
                            ScreenBox(*picture, "").Contains(ScreenBox(*caption, "").Middle())) {
                            faults << "\n  " << button->Name() << ": " << picture->Name() << " over " << caption->Name();
                        }
                    }
                }
            }
        }
        _coveredCaptions = faults.str();
    }

    std::string _coveredCaptions;
};

const struct {
    int Width;
    int Height;
} SCREENS[] = {{1280, 720}, {1024, 768}};

// Every pair of the boxes that overlap, one a line.
std::string Overlapping(const std::vector<Box>& boxes)
{
    std::ostringstream faults;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (boxes[i].Overlaps(boxes[j])) {
                faults << "\n  " << boxes[i].Name << " and " << boxes[j].Name;
            }
        }
    }
    return faults.str();
}

TEST_F(HudLayoutTest, NoElementCoversAnotherOrTheMapsMiddleOnTheHomeFarm)
{
    for (const auto& screen : SCREENS) {
        const std::string size = std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
        const std::vector<Box> boxes = LayOut(screen.Width, screen.Height);
        ASSERT_GT(boxes.size(), 30U) << size << ": the content was laid out";
        const float w = static_cast<float>(screen.Width);
        const float h = static_cast<float>(screen.Height);
        const Box middle{"the map's middle", w / 3, h / 3, w * 2 / 3, h * 2 / 3};
        std::ostringstream faults;
        for (const Box& box : boxes) {
            if (box.Overlaps(middle)) {
                faults << "\n  " << box.Name << " over the map's middle";
            }
        }
        EXPECT_EQ(faults.str() + Overlapping(boxes), "") << size;
        EXPECT_EQ(CoveredCaptions(), "") << size << ": a button's picture stands over its caption";
    }
}

// On the player's estates the farm's own buttons give way to the estate's;
// what stays (counters, storage, settings, the offers' columns) and what the
// estate adds must not cover each other either.
TEST_F(HudLayoutTest, NoElementCoversAnotherOnEitherEstate)
{
    const std::set<std::string> neverOnAnEstate = {
        "ExpDisplay", "shopButton", "btnCar", "btnRacing", "friendsButton", "btnPlane", "btnDynamite", "btnTrain",
        "btnTree", "btnMarket", "btnHelicopter", "btnAirship", "FPTokenIcon", "FPDoubleTokenIcon", "FPFreeCar",
        "FPFreeTrain", "PandaCookieDisplay", "btnMap", "partyHUD", "btnNews", "btnRating", "btnMobileCode",
        "farmerPassButton", "ZooPanel", "btnInviteFriends", "btnBackpack", "dynamiteOfferPanel",
        "EnergyDisplay", "FriendsTopPanel", "buildingPanel",
        // The estate shows the islands' two offer columns in place of the farm's.
        "panelLeft", "panelRight", "panelTopRight", "panelEnergy", "panelEnergyDiscount", "panelStoryTopRight",
        "btnFullScreenOn", "btnFullScreenOff", "btnZoomIn", "btnZoomOut", "BuildingButtonContainer",
        "CenterTaskNotify", "notifyBG", "entityIconHolder", "shopIcon", "badConnectionText", "estateOrdersNotify"};
    const struct {
        const char* Name;
        std::set<std::string> OtherEstatesOnly;
    } estates[] = {
        {"the estate", {"Estate2LevelSlider", "btnEstatePass", "btnEstateBook", "btnEstateHelicopter2"}},
        {"the second estate", {"EstateExpDisplay", "EstateLevelSlider", "btnEstateHelicopter"}},
    };
    for (const auto& estate : estates) {
        std::set<std::string> notShown = neverOnAnEstate;
        notShown.insert(estate.OtherEstatesOnly.begin(), estate.OtherEstatesOnly.end());
        for (const auto& screen : SCREENS) {
            const std::vector<Box> boxes = LayOut(screen.Width, screen.Height, notShown);
            ASSERT_GT(boxes.size(), 10U) << estate.Name;
            EXPECT_EQ(Overlapping(boxes), "") << estate.Name << " at " << screen.Width << "x" << screen.Height;
        }
    }
}

// A story island shows its own offer columns, its backpack, plane and map
// buttons, and none of the home farm's shop, orders and event buttons. The
// decor toast that the island's quests raise (its strip unrolled and its
// picture; the shop icon it flies to is unseen until the flight) must leave
// every one of them readable.
TEST_F(HudLayoutTest, NoElementCoversAnotherOnAStoryIslandWhileTheDecorToastShows)
{
    std::set<std::string> notShown = {"ExpDisplay", "shopButton", "btnCar", "btnRacing", "friendsButton", "btnTrain", "btnTree",
        "btnMarket", "btnHelicopter", "btnAirship", "FPTokenIcon", "FPDoubleTokenIcon", "FPFreeCar", "FPFreeTrain",
        "PandaCookieDisplay", "partyHUD", "btnNews", "btnRating", "farmerPassButton", "ZooPanel", "dynamiteOfferPanel",
        "panelLeft", "panelRight", "panelTopRight", "panelEnergy", "panelEnergyDiscount", "shopIcon"};
    for (const std::string& name : NOT_ON_THE_HOME_FARM) {
        if (!name.starts_with("panelStory") && name != "notifyBG" && name != "entityIconHolder") {
            notShown.insert(name);
        }
    }
    for (const auto& screen : SCREENS) {
        const std::vector<Box> boxes = LayOut(screen.Width, screen.Height, notShown);
        ASSERT_GT(boxes.size(), 10U);
        EXPECT_EQ(Overlapping(boxes), "") << screen.Width << "x" << screen.Height;
        // The picture lands on the farm's shop button, where the decor waits.
        const std::vector<Box> all = LayOut(screen.Width, screen.Height, {});
        auto named = [&all](const std::string& name) {
            auto box = std::find_if(all.begin(), all.end(), [&](const Box& b) { return b.Name == name; });
            return box != all.end() ? box->Middle() : std::pair{-1.0f, -1.0f};
        };
        const auto target = named("UnlockDecorNotifyHUD/shopIcon");
        const auto shop = named("buttons/shopButton");
        EXPECT_NEAR(target.first, shop.first, 1.0f) << screen.Width << "x" << screen.Height;
        EXPECT_NEAR(target.second, shop.second, 1.0f) << screen.Width << "x" << screen.Height;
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
