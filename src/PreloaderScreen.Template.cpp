// The preloader's layout: a full-screen background and logo, the tips and
// error text over a progress bar with its percentage, the reload button, the
// version and player id in the lower corners, and the splash over everything.

#include "PreloaderScreen.h"

#include "UI/ControlElements/ButtonText.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr engine::Color Sky = engine::Color::FromBytes(0x8c, 0xc8, 0xf0);
constexpr engine::Color Meadow = engine::Color::FromBytes(0x6a, 0xb0, 0x3c);
constexpr engine::Color BarBack = engine::Color::FromBytes(0x3a, 0x2a, 0x1a);
constexpr engine::Color BarFill = engine::Color::FromBytes(0xf2, 0xc0, 0x2c);
constexpr engine::Color ButtonGreen = engine::Color::FromBytes(0x4c, 0xa8, 0x3a);
// Default colour of AddText, so labels that pass none come out dark.
constexpr engine::Color Ink = engine::Color::FromBytes(0x2a, 0x1e, 0x10);

// A child spanning the fractions `anchorMin`..`anchorMax` of its parent.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(anchorMin, anchorMax);
    // With no extra size and no offset the rectangle is exactly its anchors: {0.2, 0.12} to {0.8,
    // 0.16} covers 60 percent of the parent's width and 4 percent of its height.
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    return rect;
}

engine::GameObject& Child(const std::string& name, engine::GameObject& parent, engine::Vector2 anchorMin,
    engine::Vector2 anchorMax)
{
    // The parent is set at creation because the anchors placed next are fractions of it.
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Place(object, anchorMin, anchorMax);
    return object;
}

// Raycasts are off unless asked for, so decoration such as the bar or the meadow does not take
// taps.
engine::Image& AddImage(engine::GameObject& object, engine::Color color, bool raycastTarget = false)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::Text& AddText(engine::GameObject& object, float fontSize, engine::TextAnchor alignment,
    engine::Color color = Ink)
{
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetColor(color);
    // Labels take no taps; on the reload button they go to the button's image instead.
    label.SetRaycastTarget(false);
    return label;
}

engine::Slider& AddProgressBar(engine::GameObject& root)
{
    engine::GameObject& bar = Child("ProgressBar", root, {0.2f, 0.12f}, {0.8f, 0.16f});
    AddImage(bar, BarBack);
    // Left and right anchors are both 0, so the fill has no width until the slider sizes it.
    engine::GameObject& fill = Child("Fill", bar, {0, 0}, {0, 1});
    AddImage(fill, BarFill);
    auto& slider = bar.AddComponent<engine::Slider>();
    // Display only: the value comes from SetProgress, not from dragging.
    slider.SetInteractable(false);
    slider.SetFillRect(&engine::RectTransform::Ensure(fill));
    return slider;
}

ButtonText& AddReloadButton(engine::GameObject& root)
{
    engine::GameObject& object = Child("btnReload", root, {0.4f, 0.2f}, {0.6f, 0.28f});
    // The image is the button's tap area, so it has to be a raycast target.
    AddImage(object, ButtonGreen, true);
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<ButtonText>();
    engine::GameObject& label = Child("Text", object, {0, 0}, {1, 1});
    button.text = &AddText(label, 28, engine::TextAnchor::MiddleCenter, engine::Color::White());
    // Hidden until ShowError brings it up with a text and an action.
    object.SetActive(false);
    return button;
}

} // namespace

// Adds the screen component to root and stores the widgets its methods use in the matching
// handles. Only the layout and starting looks are made here; Initialize sets the progress, version
// and visibility for a load, so it has to run before the screen is used.
void PreloaderScreen::BuildTemplate(engine::GameObject& root)
{
    Place(root, {0, 0}, {1, 1});
    auto& screen = root.AddComponent<PreloaderScreen>();
    // Sits on the root, so the single alpha that FadeOut animates covers the whole screen.
    screen.canvasGroup = &root.AddComponent<engine::CanvasGroup>();

    engine::GameObject& background = Child("back", root, {0, 0}, {1, 1});
    // Plain colour until ShowBackground gives it a sprite.
    screen.back = &AddImage(background, Sky, true);
    AddImage(Child("Meadow", background, {0, 0}, {1, 0.4f}), Meadow);
    engine::GameObject& storeBackground = Child("microsoftBack", root, {0, 0}, {1, 1});
    screen.microsoftBack = &AddImage(storeBackground, Sky);
    storeBackground.SetActive(false);

    screen.logoNormal = &Child("logoNormal", root, {0.25f, 0.6f}, {0.75f, 0.85f});
    AddText(*screen.logoNormal, 96, engine::TextAnchor::MiddleCenter, engine::Color::White()).SetText("Farm");
    // Empty objects that just fill the two handles; Initialize turns them off and shows
    // logoNormal.
    screen.logoZh = &Child("logoZh", root, {0.25f, 0.6f}, {0.75f, 0.85f});
    screen.logoRu = &Child("logoRu", root, {0.25f, 0.6f}, {0.75f, 0.85f});

    screen.text = &AddText(Child("text", root, {0.1f, 0.3f}, {0.9f, 0.4f}), 28, engine::TextAnchor::MiddleCenter);
    // The member defaults to false, and with that Initialize would start no tips.
    screen.showTips = true;
    screen.ProgressBar = &AddProgressBar(root);
    // Same rectangle as the bar, so the percentage lies on it; textLoader starts just above, at
    // 0.17 against the bar's top of 0.16.
    screen.progressText = &AddText(Child("progressText", root, {0.2f, 0.12f}, {0.8f, 0.16f}), 22,
        engine::TextAnchor::MiddleCenter, engine::Color::White());
    screen.textLoader = &AddText(Child("textLoader", root, {0.2f, 0.17f}, {0.8f, 0.21f}), 22,
        engine::TextAnchor::MiddleCenter, engine::Color::White());
    screen.btnReload = &AddReloadButton(root);
    screen.version = &AddText(Child("version", root, {0.6f, 0}, {0.98f, 0.05f}), 18, engine::TextAnchor::LowerRight);
    screen.uid = &AddText(Child("uid", root, {0.02f, 0}, {0.4f, 0.05f}), 18, engine::TextAnchor::LowerLeft);
    screen.cheatText = &AddText(Child("cheatText", root, {0.02f, 0.9f}, {0.4f, 0.98f}), 18, engine::TextAnchor::UpperLeft);

    // Created after the other children of root, as it has to cover them. Its own canvas group lets
    // HideSplash fade it without touching the rest of the screen.
    engine::GameObject& splash = Child("splashScreen", root, {0, 0}, {1, 1});
    AddImage(splash, engine::Color::White(), true);
    AddText(Child("Title", splash, {0.25f, 0.4f}, {0.75f, 0.6f}), 72, engine::TextAnchor::MiddleCenter, Meadow)
        .SetText("Farm");
    screen.splashScreen = &splash.AddComponent<engine::CanvasGroup>();
}
