/*
 * Builds one panel of live widgets on an 800 by 600 headless host, puts them into chosen states
 * and checks the result twice: first through the widgets' own fields, then through pixels of a
 * saved screenshot. The builder helpers make the objects a widget needs and wire them into its
 * public fields by hand, as a scene would. Frames are stepped both between building and changing
 * the widgets and between changing and checking them. The pixel positions follow from the panel's
 * placement, so moving or resizing a widget means working them out again.
 */
#include "UI/AnimatedSlider.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/FillButtonSlider.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/ControlElements/TabPagesSelector.h"
#include "UI/ControlElements/ToggleSpriteSwapHide.h"

#include "game/SceneUiFixture.h"

#include "engine/io/Settings.h"
#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Green, Orange and Dark are compared for exact equality with pixels of the saved picture, so a
// widget that tints or blends its image makes the samples fail.
const engine::Color Board = engine::Color::FromBytes(0x5a, 0x3d, 0x24);
const engine::Color Green = engine::Color::FromBytes(0x4c, 0xa3, 0x3b);
const engine::Color Grey = engine::Color::FromBytes(0x8a, 0x8a, 0x8a);
const engine::Color Orange = engine::Color::FromBytes(0xf2, 0x9c, 0x2c);
const engine::Color Dark = engine::Color::FromBytes(0x2e, 0x20, 0x14);

// A panel of the UI toolkit's widgets as the headless renderer draws it, kept
// in the test's folder for a person to look at.
class WidgetPanelScreenshotTest : public ::testing::Test {
protected:
    // The scenes are reset and the settings pointed at the scratch folder before the host starts,
    // so nothing left by an earlier test is there when it comes up. The canvas is made last, in
    // the fresh scene.
    void SetUp() override
    {
        engine::SceneManager::Reset();
        engine::Settings::Configure(_folder.Path());
        Host = render_test::StartHeadlessHost(Application, 800, 600);
        Canvas = &uitest::MakeCanvas("Canvas");
    }

    // The host goes first, while the scene objects it draws still exist. Canvas points at nothing
    // valid after the reset.
    void TearDown() override
    {
        Host.reset();
        engine::SceneManager::Reset();
    }

    // The label is stretched over its parent and centred, so a caller sizes and places only the
    // parent. The parent must already exist, since the text becomes its child.
    static engine::Text& Label(engine::GameObject& parent, const std::string& text, float size = 22)
    {
        engine::GameObject& object = engine::GameObject::Create("Label", &parent);
        uitest::Stretch(engine::RectTransform::Ensure(object));
        auto& label = object.AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        return label;
    }

    // The centre is measured from the parent's lower left corner, y up. The text serves both as
    // the object's name and as its label.
    ButtonText& Button(engine::GameObject& parent, const std::string& text, engine::Vector2 centre)
    {
        engine::GameObject& object = uitest::MakeImage(text, parent, centre, {200, 56}, Green);
        auto& button = object.AddComponent<ButtonText>();
        button.text = &Label(object, text);
        return button;
    }

    // Two buttons lie on top of each other: the real green one, and a grey copy inside a mask that
    // is created later and so drawn above it. Where the mask reaches, grey hides the green; where
    // it has drawn back, the green shows. This is how a half-filled button comes out green on the
    // left and grey on the right.
    FillButtonSlider& FillButton(engine::GameObject& parent, engine::Vector2 centre)
    {
        engine::GameObject& root = uitest::MakeBox("Fill", parent, centre, {200, 56});
        auto& fill = root.AddComponent<FillButtonSlider>();
        engine::GameObject& real = uitest::MakeImage("btn", root, {100, 28}, {200, 56}, Green);
        fill.btn = &real.AddComponent<engine::Button>();
        fill.textOriginal = &Label(real, "Send");
        engine::GameObject& mask = engine::GameObject::Create("mask", &root);
        uitest::Stretch(engine::RectTransform::Ensure(mask));
        mask.AddComponent<engine::RectMask2D>();
        fill.overlayMask = &engine::RectTransform::Ensure(mask);
        // The copy hangs from the right edge, which the mask never moves.
        engine::GameObject& copy = uitest::MakeImage("overlay", mask, {0, 0}, {200, 56}, Grey);
        auto& copyRect = engine::RectTransform::Ensure(copy);
        // Both anchors share one point, so the copy keeps its 200 by 56 size when the mask
        // narrows. With stretched anchors it would be squeezed along with the mask instead of
        // being cut off.
        copyRect.SetAnchors({1, 0.5f}, {1, 0.5f});
        copyRect.SetPivot({1, 0.5f});
        copyRect.SetAnchoredPosition({0, 0});
        fill.overlayButton = &copyRect;
        fill.textCopy = &Label(copy, "");
        return fill;
    }

    // The dark image is the empty bar, and the orange child is handed to the slider as its fill
    // rect, so the slider decides how far it reaches. The label is made last and so lies over
    // both.
    AnimatedSlider& Energy(engine::GameObject& parent, engine::Vector2 centre)
    {
        engine::GameObject& object = uitest::MakeImage("Energy", parent, centre, {220, 36}, Dark);
        auto& slider = object.AddComponent<engine::Slider>();
        engine::GameObject& fillArea = engine::GameObject::Create("Fill", &object);
        uitest::Stretch(engine::RectTransform::Ensure(fillArea));
        fillArea.AddComponent<engine::Image>().SetColor(Orange);
        slider.SetFillRect(&engine::RectTransform::Ensure(fillArea));
        auto& energy = object.AddComponent<AnimatedSlider>();
        energy.slider = &slider;
        energy.text = &Label(object, "", 20);
        return energy;
    }

    // The row is 40 units for each dot plus 90 for the next button. With four dots it is 250 wide:
    // the dots are centred at 20, 60, 100 and 140, and the button at 205 covers 165 to 245.
    TabPagesSelector& Dots(engine::GameObject& parent, engine::Vector2 centre, int count)
    {
        engine::GameObject& row = uitest::MakeBox("Tabs", parent, centre, {40.0f * static_cast<float>(count) + 90, 40});
        // Built asleep, as a template is: the fields are set before it wakes.
        row.SetActive(false);
        auto& tabs = row.AddComponent<TabPagesSelector>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& dot = uitest::MakeImage("dot" + std::to_string(i), row, {20.0f + 40.0f * i, 20}, {28, 28}, Dark);
            auto& toggle = dot.AddComponent<engine::Toggle>();
            auto& look = dot.AddComponent<ToggleSpriteSwapHide>();
            look.dot = uitest::MakeImage("on", dot, {14, 14}, {16, 16}, Orange).GetComponent<engine::Image>();
            tabs.TabSelectors.emplace_back(&toggle);
        }
        engine::GameObject& next = uitest::MakeImage("next", row, {40.0f * count + 45, 20}, {80, 36}, Green);
        tabs.ButtonNext = &next.AddComponent<BasicButton>();
        Label(next, ">", 24);
        row.SetActive(true);
        return tabs;
    }

    // The view masks a content strip that is wider than itself. The strip is pinned to the view's
    // top left corner by anchor and pivot, so it starts at the first item and overflows to the
    // right.
    ScrollRectController& List(engine::GameObject& parent, engine::Vector2 centre)
    {
        engine::GameObject& view = uitest::MakeImage("List", parent, centre, {440, 100}, Dark);
        view.AddComponent<engine::RectMask2D>();
        auto& scroll = view.AddComponent<engine::ScrollRect>();
        scroll.SetVertical(false);
        auto& content = engine::RectTransform::Ensure(engine::GameObject::Create("Content", &view));
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        // Eight items of 100 with seven gaps of 10 make 870. The view is 440 wide, so four items
        // and their gaps, 430, fit at once, which is what itemsVisible says below.
        content.SetSizeDelta({8 * 110 - 10, 100});
        content.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>().SetSpacing(10);
        scroll.SetContent(&content);
        for (int i = 0; i < 8; ++i) {
            const auto shade = static_cast<std::uint8_t>(0x60 + 0x18 * i);
            engine::GameObject& item = uitest::MakeImage("item" + std::to_string(i), content.GetGameObject(),
                {55.0f + 110.0f * i, 50}, {100, 90}, engine::Color::FromBytes(shade, 0xb0, 0x50));
            Label(item, std::to_string(i + 1), 28);
        }
        auto& controller = view.AddComponent<ScrollRectController>();
        controller.ScrollRect = &scroll;
        controller.itemsVisible = 4;
        controller.itemsPerPage = 2;
        // The arrows are children of the parent and not of the view, whose mask would cut them
        // off. The list reaches 220 from its centre and an arrow covers 230 to 270, which leaves a
        // gap of 10.
        controller.leftBtn = &uitest::MakeImage("left", parent, centre - engine::Vector2{250, 0}, {40, 60}, Green)
                                  .AddComponent<BasicButton>();
        controller.rightBtn = &uitest::MakeImage("right", parent, centre + engine::Vector2{250, 0}, {40, 60}, Green)
                                   .AddComponent<BasicButton>();
        Label(controller.leftBtn->GetGameObject(), "<", 28);
        Label(controller.rightBtn->GetGameObject(), ">", 28);
        return controller;
    }

    // Each step is 20 ms of game time, however long the machine takes over it.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Application.Step(1.0f / 50.0f);
        }
    }

    // Declared before Host, which is started on it, so it is also destroyed after it.
    engine::Application Application;
    std::unique_ptr<engine::EngineHost> Host;
    engine::GameObject* Canvas = nullptr;

private:
    ScratchFolder _folder;
};

TEST_F(WidgetPanelScreenshotTest, APanelOfWidgets)
{
    // The panel's lower left corner lands at (50, 40) on the canvas. The fill button at (180, 310)
    // is therefore centred at (230, 350), which is row 600 - 350 = 250 in the picture.
    engine::GameObject& panel = uitest::MakeImage("Panel", *Canvas, {400, 300}, {700, 520}, Board);
    Label(uitest::MakeBox("Title", panel, {350, 490}, {700, 40}), "Widgets", 30);
    Button(panel, "Collect", {180, 410});
    ButtonText& locked = Button(panel, "Locked", {520, 410});
    FillButtonSlider& fill = FillButton(panel, {180, 310});
    AnimatedSlider& energy = Energy(panel, {520, 310});
    TabPagesSelector& tabs = Dots(panel, {350, 220}, 4);
    ScrollRectController& list = List(panel, {350, 100});
    // The new objects get two frames to start and be laid out before their states change.
    Frames(2);

    locked.SetLock(true);
    fill.SetValueNormalized(0.5f);
    energy.Reset(3, 0, 10);
    tabs.Init(4, 1);
    list.SnapToPage(1, true);
    Frames(3);

    EXPECT_FALSE(fill.btn->IsInteractable()) << "half full is not yet clickable";
    EXPECT_EQ(energy.text->GetText(), "3 / 10");
    EXPECT_EQ(tabs.CurrentPage().Value(), 1);
    EXPECT_EQ(list.curPageIndex, 1);
    // Page 1 has a page before it, so the left arrow has to be showing.
    EXPECT_TRUE(list.leftBtn->GetGameObject().ActiveSelf());

    // The picture goes to the system's temporary directory and not under _folder. Its name is
    // fixed, so runs share the one file.
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "widget_panel.png";
    ASSERT_TRUE(Host->Screen().SaveScreenshot(shot));
    std::cout << "widget panel: " << shot << '\n';

    // Screen rows count from the top: the fill button spans x 130..330 and the
    // energy bar x 460..680, both around row 250.
    render_test::Image image(shot);
    // An assertion and not an expectation, because the samples below need a loaded image.
    ASSERT_TRUE(image.Loaded());
    // At half full the green covers x 130..230 and the grey 230..330. Both samples lie near the
    // outer ends, clear of the label in the middle.
    EXPECT_EQ(image.At(150, 250), Green) << "the filled left half";
    EXPECT_NE(image.At(310, 250), Green) << "the greyed right half";
    // Three tenths of 220 is 66, so the orange runs from x 460 to 526: 480 is inside it and 660
    // well past it.
    EXPECT_EQ(image.At(480, 250), Orange) << "three tenths of the energy bar";
    EXPECT_EQ(image.At(660, 250), Dark) << "the rest of the energy bar";
}

} // namespace
