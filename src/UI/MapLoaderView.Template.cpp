// The loading curtain's layout: the curtain's art over the whole screen (a
// meadow with a band of earth while there is no art), the tip in the middle,
// the spinner and the progress text under it. The curtain catches every touch
// while it is up.

#include "UI/MapLoaderView.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr engine::Color CurtainMeadow = engine::Color::FromBytes(0x5a, 0x9a, 0x34);
constexpr engine::Color CurtainEarth = engine::Color::FromBytes(0x7a, 0x55, 0x2e);
constexpr engine::Color SpinnerColor = engine::Color::FromBytes(0xf2, 0xc0, 0x2c);
constexpr float SPINNER_SIZE = 44.0f;

// With zero size delta and zero offset the rectangle is exactly the area between its anchors, so
// it follows the parent's size. Equal anchors give an empty rectangle, and the caller must then
// set a size.
engine::GameObject& Span(const std::string& name, engine::GameObject& parent, engine::Vector2 anchorMin, engine::Vector2 anchorMax)
{
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({});
    rect.SetAnchoredPosition({});
    return object;
}

engine::Image& Paint(engine::GameObject& object, engine::Color color, bool catchesTouches)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

engine::Text& Label(engine::GameObject& object, float fontSize)
{
    auto& label = object.AddComponent<engine::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetColor(engine::Color::White());
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

// Fills the view's pointers as the children are made. Children made later are drawn over earlier
// ones, so the art has to come first.
void MapLoaderView::BuildTemplate(engine::GameObject& root)
{
    engine::RectTransform& frame = engine::RectTransform::Ensure(root);
    frame.SetAnchors({0, 0}, {1, 1});
    frame.SetSizeDelta({});
    auto& view = root.AddComponent<MapLoaderView>();

    engine::GameObject& art = Span("skeletonAnimation", root, {0, 0}, {1, 1});
    Paint(art, CurtainMeadow, true);
    // The band is a child of the art, so the cover scale set on the art stretches both together.
    // It spans 0.38 to 0.62 of the art's height, behind the tip.
    Paint(Span("earth", art, {0, 0.38f}, {1, 0.62f}), CurtainEarth, false);
    view.skeletonAnimation = &art;

    view.textTips = &Label(Span("textTips", root, {0.1f, 0.45f}, {0.9f, 0.55f}), 34);
    engine::GameObject& spinner = Span("loaderImage", root, {0.5f, 0.3f}, {0.5f, 0.3f});
    // Both anchors are the same point, so the size delta alone gives the spinner its 44 x 44 size.
    engine::RectTransform::Ensure(spinner).SetSizeDelta({SPINNER_SIZE, SPINNER_SIZE});
    Paint(spinner, SpinnerColor, false);
    view.loaderImage = &spinner;
    view.text = &Label(Span("text", root, {0.2f, 0.18f}, {0.8f, 0.24f}), 26);
    // Left inactive at the end, because Show returns at once for an active curtain and would never
    // play "in".
    root.SetActive(false);
}
