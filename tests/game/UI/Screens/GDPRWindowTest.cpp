// The consent window: in front of every layer while open, the two links that
// open the browser and leave it open, and accepting, which resolves its promise
// and puts the window layer back.

#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "Platform/SystemBrowser.h"
#include "UI/Screens/GDPRWindow.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GDPRWindowTest : public test::CharacterWindowsFixture {
protected:
    GDPRWindowTest()
    {
        SystemBrowser::Clear();
        Settings settings;
        settings.GDPR_TERM1_HREF = "https://example.org/terms";
        settings.GDPR_TERM2_HREF = "https://example.org/privacy";
        UseSettings(settings);
        // As in the game's canvas: the windows over the map and the HUD's layers, under the input lock.
        engine::GameObject::Create("Map", &Layers);
        engine::GameObject::Create("HudLayers", &Layers);
        Layer().SetParent(&Layers, false);
        engine::GameObject::Create("Locker", &Layers);
    }
    ~GDPRWindowTest() override { SystemBrowser::Clear(); }

    // The window layer: the controller's holder when it has one.
    engine::GameObject& Layer() const { return Windows->HOLDER != nullptr ? *Windows->HOLDER : Windows->GetGameObject(); }
    int Position() const { return Layer().GetSiblingIndex(); }

    engine::GameObject& Layers = engine::GameObject::Create("Layers");
};

TEST_F(GDPRWindowTest, TheLinksLeaveItOpenAndAcceptingResolvesAndPutsTheLayerBack)
{
    ASSERT_EQ(Position(), 2);
    const engine::Promise<void> consent = GDPRWindow::Of();
    Frames(10);
    GDPRWindow* window = Open<GDPRWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Position(), 3) << "in front";
    EXPECT_EQ(TextOf(*window, "title"), "gdpr_title");
    EXPECT_EQ(TextOf(*window, "AcceptBtn/text"), "gdpr_btn");
    ASSERT_TRUE(window->icon);
    EXPECT_TRUE(window->icon->GetSprite().has_value()) << "without its art the picture's place is not left blank";

    Tap(*window, "term1");
    Tap(*window, "term2");
    EXPECT_EQ(SystemBrowser::Opened(), (std::vector<std::string>{"https://example.org/terms", "https://example.org/privacy"}));
    EXPECT_TRUE(consent.IsPending());
    EXPECT_NE(Open<GDPRWindow>(), nullptr);

    Tap(*window, "AcceptBtn");
    EXPECT_FALSE(consent.IsPending());
    EXPECT_EQ(Position(), 2) << "back over the HUD's layers";
}

TEST_F(GDPRWindowTest, TheBackKeyCountsAsConsentToo)
{
    const engine::Promise<void> consent = GDPRWindow::Of();
    Frames(10);
    GDPRWindow* window = Open<GDPRWindow>();
    ASSERT_NE(window, nullptr);
    window->Back();
    Frames(5);
    EXPECT_FALSE(consent.IsPending());
    EXPECT_EQ(Open<GDPRWindow>(), nullptr);
}

} // namespace
