// A window opened headless from its template is drawn: the information window
// with its button, as the connection error shows it.

#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "game/SceneUiFixture.h"

#include "engine/io/Settings.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>

namespace {

class WindowScreenshotTest : public ::testing::Test {
protected:
    // Resources are cleared along with the scenes, so a template registered by an earlier test
    // cannot stand in for the real one.
    void SetUp() override
    {
        engine::SceneManager::Reset();
        engine::Resources::Clear();
        engine::Settings::Configure(_folder.Path());
        Host = render_test::StartHeadlessHost(Application, 960, 540);
        Canvas = &uitest::MakeCanvas("Canvas");
        Windows = &engine::GameObject::Create("Windows", Canvas).AddComponent<WindowsController>();
        engine::GameObject& holder = engine::GameObject::Create("HOLDER", Canvas);
        // Windows are laid out at 1920 by 1080 while the host draws 960 by 540, so a layout length
        // is halved in the picture.
        engine::RectTransform::Ensure(holder).SetSizeDelta({1920, 1080});
        holder.AddComponent<WindowsScaler>();
        // Set before a test opens a window through the controller.
        Windows->HOLDER = &holder;
    }

    // The host is released while the resources and scene objects it draws are still there.
    void TearDown() override
    {
        Host.reset();
        engine::Resources::Clear();
        engine::SceneManager::Reset();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Application.Step(1.0f / 50.0f);
        }
    }

    engine::Application Application;
    std::unique_ptr<engine::EngineHost> Host;
    engine::GameObject* Canvas = nullptr;
    WindowsController* Windows = nullptr;

private:
    ScratchFolder _folder;
};

} // namespace

// The texts are set while the window opens and the button is added afterwards, so the template has
// to take a button on a window that is already open.
TEST_F(WindowScreenshotTest, AnInfoScreenFromItsTemplateIsOnScreen)
{
    InfoScreen* screen = Windows->ScreenChange<InfoScreen>(
        false, [](InfoScreen& window) { window.Init("error_", "serverNotAvailable"); });
    ASSERT_NE(screen, nullptr);
    screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, "ok");
    // Fifty steps of 20 ms are one second, so the picture is taken after the opening and not in
    // the middle of its scale-in.
    Frames(50);
    ASSERT_NE(screen->GetGameObject().Find("UIBlock"), nullptr) << "the dark back stays outside the content";
    ASSERT_NE(screen->GetGameObject().Find("Content/Panel/buttons/btn0"), nullptr);

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "info_screen.png";
    ASSERT_TRUE(Host->Screen().SaveScreenshot(shot));
    std::cout << "info screen: " << shot << '\n';
    // The green sample at (540, 390) lies near the button's lower right corner, away from the "ok"
    // in its middle, where it could hit a letter.
    render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    // The 1920 x 1080 layout at half size: the button spans x 400..560, rows 345..400.
    EXPECT_EQ(image.At(540, 390), engine::Color::FromBytes(0x52, 0xa3, 0x3b)) << "the green button";
    // A point near the screen's corner, outside the panel. It rules out pure black only and does
    // not fix the shade.
    EXPECT_NE(image.At(20, 20), engine::Color::FromBytes(0, 0, 0)) << "the dimmed back";
}
