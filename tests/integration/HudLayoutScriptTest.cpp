// The stock sample farm's HUD as a player sees it at the two screen sizes the
// client is played at: once loaded, every element it shows that takes the
// pointer (the feature buttons, the counters, each offer icon in its panel's
// page and the panels' scroll buttons) lies wholly on the screen and under no
// other one, faded out or not: an unseen element that takes the pointer takes
// the taps meant for what lies under it. An
// offer icon that its panel's mask hides wholly is out of sight until scrolled
// to; one cut in half is a fault. Each column's arrow then pages through its
// icons, every one of them wholly in sight on some page.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "UI/OffersController.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Disposable.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ShownButton {
    std::string Path;
    const engine::GameObject* Node;
    engine::Rect Rect;
};

std::string PathOf(const engine::GameObject& node)
{
    std::string path = node.Name();
    for (const engine::GameObject* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

// A group that lets the pointer through takes nothing from what lies under it;
// one faded out that still takes the pointer is an unseen cover, and counts.
bool TakesNoPointer(const engine::GameObject& node)
{
    return !engine::CanvasGroup::StateAt(node).BlocksRaycasts;
}

bool IsAncestor(const engine::GameObject& ancestor, const engine::GameObject& node)
{
    for (const engine::GameObject* at = node.Parent(); at != nullptr; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

void CollectButtons(const engine::GameObject& node, std::vector<ShownButton>& buttons, std::vector<std::string>& cut)
{
    if (!node.ActiveInHierarchy() || TakesNoPointer(node)) {
        return;
    }
    if (node.GetComponent<engine::IPointerClickHandler>() != nullptr || node.GetComponent<engine::IPointerDownHandler>() != nullptr
        || node.GetComponent<BasicButton>() != nullptr) {
        const auto whole = GameInputScriptView::ScreenRect(node);
        const auto shown = GameInputScriptView::ShownPart(node);
        if (whole && shown) {
            if (std::abs(shown->width - whole->width) > 1 || std::abs(shown->height - whole->height) > 1) {
                cut.push_back(PathOf(node));
            }
            buttons.push_back({PathOf(node), &node, *shown});
        }
    }
    for (const engine::GameObject* child : node.Children()) {
        CollectButtons(*child, buttons, cut);
    }
}

// More than a pixel's sliver of overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    const float width = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float height = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return width > 1 && height > 1;
}

std::string Describe(const ShownButton& button)
{
    std::ostringstream text;
    text << button.Path << " at (" << button.Rect.x << ", " << button.Rect.y << ", " << button.Rect.width << " x "
         << button.Rect.height << ")";
    return text.str();
}

class HudLayoutScriptTest : public ScreenScriptFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    HudLayoutScriptTest() : ScreenScriptFixture("hud-layout") {}
};

TEST_P(HudLayoutScriptTest, EveryShownButtonLiesOnTheScreenClearOfTheOthers)
{
    const ScreenSize size = GetParam();
    const Screen shown = LoadAt(size);
    engine::EngineHost* host = shown.Host.get();
    GameInputScriptView view;
    const std::string name = "hud-layout-" + std::to_string(size.Width) + "x" + std::to_string(size.Height);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / (name + ".png");
    ASSERT_TRUE(Play(*host, view, "wait-loaded\nwait 2\nscreenshot " + shot.string() + "\n"));
    ASSERT_TRUE(Game::HUD && Game::HUD->Content);

    std::vector<ShownButton> buttons;
    std::vector<std::string> cut;
    // The counters that rise over the windows hang in the HUD's own layers.
    for (const engine::GameObject* layer :
        {&Game::HUD->GetGameObject(), Game::HUD->hudTopLayer.Get(), Game::HUD->hudTopLayerNotSafe.Get()}) {
        if (layer != nullptr) {
            CollectButtons(*layer, buttons, cut);
        }
    }
    EXPECT_TRUE(cut.empty()) << "cut by its panel's edge: " << ::testing::PrintToString(cut);
    const engine::Rect screen{0, 0, static_cast<float>(size.Width), static_cast<float>(size.Height)};
    int icons = 0;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const ShownButton& a = buttons[i];
        icons += a.Node->Parent() != nullptr && a.Node->Parent()->GetComponent<OfferIcon>() != nullptr ? 1 : 0;
        EXPECT_TRUE(a.Rect.x >= 0 && a.Rect.y >= 0 && a.Rect.XMax() <= screen.XMax() && a.Rect.YMax() <= screen.YMax())
            << Describe(a) << " lies partly off the screen";
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const ShownButton& b = buttons[j];
            if (!IsAncestor(*a.Node, *b.Node) && !IsAncestor(*b.Node, *a.Node) && Overlap(a.Rect, b.Rect)) {
                ADD_FAILURE() << Describe(a) << " and " << Describe(b) << " overlap";
            }
        }
    }
    EXPECT_GE(icons, 6) << "the sample's offers show their icons";

    // Each column pages through the rest of its icons: every one comes wholly in sight on a page.
    OffersController* offers = Game::HUD->Content->offersController.Get();
    ASSERT_NE(offers, nullptr);
    for (OffersPanel* column : {offers->panelLeft.Get(), offers->panelRight.Get()}) {
        const std::string name = column->GetGameObject().Name();
        const std::vector<OfferIcon*> icons = column->All();
        ASSERT_GT(icons.size(), static_cast<std::size_t>(column->Scroller()->itemsVisible)) << name << " holds more than a page";
        EXPECT_FALSE(GameInputScriptView::ShownPart(icons.back()->GetGameObject())) << name << ": past the first page, out of sight";
        std::set<const OfferIcon*> seen;
        for (int page = 0; page < 10; ++page) {
            for (const OfferIcon* icon : icons) {
                const auto whole = GameInputScriptView::ScreenRect(icon->GetGameObject());
                const auto shown = GameInputScriptView::ShownPart(icon->GetGameObject());
                if (whole && shown && shown->height >= whole->height - 1) {
                    seen.insert(icon);
                }
            }
            if (!view.UiElementScreenRect(name + "/BtnDown")) {
                break;
            }
            ASSERT_TRUE(Play(*host, view, "tap-ui " + name + "/BtnDown\nwait 0.5\n"));
        }
        EXPECT_EQ(seen.size(), icons.size()) << name << ": every icon on some page";
        EXPECT_TRUE(view.UiElementScreenRect(name + "/BtnUp")) << name << ": and the way back";
    }
    EXPECT_TRUE(render_test::Image(shot).Loaded());
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, HudLayoutScriptTest, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}), ScreenSize::Name);

} // namespace
