/*
 * Fills a window's widgets from one native advert and watches whether other UI lies over it. Init
 * does the filling once, ties the widgets to the advert and turns updates on; from then on Update
 * turns the target rectangle into screen points, raycasts the UI at them and switches the click
 * colliders when the answer changes. The inited flag links the two halves: Awake and Update both
 * read it, so Init may come before or after Awake.
 */
#include "Platform/Mobile/Advertising/NativeAdView.h"

#include "Game.h"
#include "GameLogger.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Gives an empty handle when the node or its component is missing, so a layout may leave out
// parts; the code that uses the handles tests them first.
template <class T>
engine::Handle<T> NativeAdWidget(const engine::GameObject& root, const char* name)
{
    engine::GameObject* found = root.Find(name);
    return engine::Handle<T>(found != nullptr ? found->GetComponent<T>() : nullptr);
}

void NativeAdPicture(engine::Image* image, const engine::Texture& texture)
{
    if (image != nullptr) {
        image->SetSprite(engine::Sprite{texture.PicturePath, texture.Size});
    }
}

void NativeAdText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace

// Reusing the existing component keeps its inited state, so a second request for the same node
// does not fill it again.
NativeAdView& NativeAdView::Of(engine::GameObject& node)
{
    NativeAdView* view = node.GetComponent<NativeAdView>();
    return view != nullptr ? *view : node.AddComponent<NativeAdView>();
}

void NativeAdView::Awake()
{
    FindWidgets();
    // The overlap watch runs from Init on; a window still hidden may have called it already.
    SetWantsUpdates(_inited);
}

void NativeAdView::FindWidgets()
{
    const engine::GameObject& root = GetGameObject();
    adIcon = NativeAdWidget<engine::Image>(root, "adIcon");
    adChoices = NativeAdWidget<engine::Image>(root, "adChoices");
    adHeadline = NativeAdWidget<engine::Text>(root, "adHeadline");
    adAdvertiser = NativeAdWidget<engine::Text>(root, "adAdvertiser");
    adCallToAction = NativeAdWidget<engine::Text>(root, "adCallToAction");
    adBodyText = NativeAdWidget<engine::Text>(root, "adBodyText");
    sponsoredText = NativeAdWidget<engine::Text>(root, "sponsoredText");
}

void NativeAdView::Init(const NativeAdWrapper& ad)
{
    if (_inited) {
        return;
    }
    // Awake waits until the view is first shown; a hidden window fills it before that.
    FindWidgets();
    // Gathered once, so a collider added to the node after Init is not switched by Update.
    for (engine::BoxCollider2D* collider : GetGameObject().GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        _colliders.emplace_back(collider);
    }
    // A rectangle given through SetTargetRect before Init is kept; the view's own is only the
    // default.
    if (!_targetRect) {
        _targetRect = engine::Handle<engine::RectTransform>(&engine::RectTransform::Ensure(GetGameObject()));
    }
    // Runs without an advert too, since the wrapper then supplies test texts and blank pictures;
    // only the registration below needs a real advert.
    Fill(ad);
    if (ad.HasAd()) {
        Register(ad);
    }
    if (sponsoredText) {
        sponsoredText->SetText(Game::Localize("sponsored"));
    }
    _ad = ad;
    _inited = true;
    SetWantsUpdates(true);
}

void NativeAdView::Fill(const NativeAdWrapper& ad)
{
    NativeAdPicture(adIcon.Get(), ad.GetIconTexture());
    NativeAdPicture(adChoices.Get(), ad.GetAdChoicesLogoTexture());
    NativeAdText(adHeadline.Get(), ad.GetHeadlineText());
    NativeAdText(adCallToAction.Get(), ad.GetCallToActionText());
    NativeAdText(adAdvertiser.Get(), ad.GetAdvertiserText());
    NativeAdText(adBodyText.Get(), ad.GetBodyText());
}

void NativeAdView::Register(const NativeAdWrapper& ad) const
{
    if (adIcon) {
        ad.RegisterIconImageGameObject(adIcon->GetGameObject());
    }
    if (adChoices) {
        ad.RegisterAdChoicesLogoGameObject(adChoices->GetGameObject());
    }
    if (adHeadline) {
        ad.RegisterHeadlineTextGameObject(adHeadline->GetGameObject());
    }
    if (adCallToAction) {
        ad.RegisterCallToActionGameObject(adCallToAction->GetGameObject());
    }
    if (adBodyText) {
        ad.RegisterBodyTextGameObject(adBodyText->GetGameObject());
    }
    if (adAdvertiser) {
        ad.RegisterAdvertiserTextGameObject(adAdvertiser->GetGameObject());
    }
}

// Gives the points Update tests: the corners of the target rectangle and its transform's position.
// The list is empty when there is no rectangle, which Update takes as not covered.
std::vector<engine::Vector2> NativeAdView::ScreenPoints() const
{
    std::vector<engine::Vector2> points;
    if (!_targetRect) {
        return points;
    }
    // An overlay canvas reads world units as screen pixels; a world-space one goes through its camera.
    const engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    // With no canvas above the view the camera is null as well, and world units are then taken as
    // pixels.
    const engine::Camera* camera = canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
    const auto toScreen = [camera](engine::Vector3 world) {
        const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
        return engine::Vector2{screen.x, screen.y};
    };
    for (const engine::Vector3& corner : _targetRect->WorldCorners()) {
        points.push_back(toScreen(corner));
    }
    points.push_back(toScreen(_targetRect->GetTransform().Position()));
    return points;
}

// Decides by the first hit that counts, in the order the raycast returns them. For hits on a layer
// 8 object, then the view's icon, then a panel, the first is passed over and the icon gives false;
// with the panel ahead of the icon the answer is true. No event system or no counting hit also
// means not covered.
bool NativeAdView::IsCovered(engine::Vector2 screenPoint) const
{
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    for (const engine::RaycastResult& hit : events->RaycastAll(screenPoint)) {
        const engine::GameObject* object = hit.GameObject();
        if (object == nullptr || hit.Layer == PASS_OVER_LAYER) {
            continue;
        }
        // Ownership is judged against the view's node, even when the target rectangle belongs to
        // another object.
        return !(object == &GetGameObject() || object->IsChildOf(GetGameObject()));
    }
    return false;
}

void NativeAdView::Update()
{
    if (!_inited) {
        return;
    }
    bool covered = false;
    // One covered point is enough to switch off the whole advert.
    for (const engine::Vector2& point : ScreenPoints()) {
        if (IsCovered(point)) {
            covered = true;
            break;
        }
    }
    // Colliders are touched only on a change. The stored state starts as false, so for the frames
    // uncovered, covered, covered, uncovered they are disabled at the second and enabled again at
    // the fourth.
    if (covered == _lastOverlaps) {
        return;
    }
    _lastOverlaps = covered;
    for (const auto& collider : _colliders) {
        if (collider) {
            collider->SetEnabled(!covered);
        }
    }
    GameLogger::debug(covered ? "!!!перекрыт" : "!!!не перекрыт");
}
