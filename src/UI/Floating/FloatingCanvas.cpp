/*
 * Keeps a panel over its map object in step with the camera. Init makes the content under the
 * canvas node; then Step, run on enabling and in LateUpdate, first rescales that node to the zoom
 * and then sets its height between MinFloatingHeight and MaxFloatingHeight. A separate per-frame
 * subscription shows and hides the root, since a hidden root gets no LateUpdate. The static
 * helpers need no FloatingCanvas instance: they give a node its own world-space canvas or place a
 * transform over a collider.
 */
#include "UI/Floating/FloatingCanvas.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Floating/WindowCoverHider.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Share of the screen height, counted from the bottom, above which the panel's top is not hung.
constexpr float TopCap = 0.75f;

bool AnyWindowOpen()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr && windows->CurrentScreen.Value().IsAlive();
}

// At least 1, as the height is a divisor in ViewportY.
float ScreenHeight() { return static_cast<float>(std::max(engine::Screen::Height(), 1)); }

float ViewportY(const engine::Camera& camera, engine::Vector3 world)
{
    return camera.WorldToScreenPoint(world).y / ScreenHeight();
}

float WorldY(const engine::Camera& camera, float viewportY)
{
    return camera.ScreenToWorldPoint({0.0f, viewportY * ScreenHeight(), 0.0f}).y;
}

// The first 2D collider of the target and its children, active ones first.
engine::Collider2D* FirstCollider(engine::GameObject& target, bool includeInactive)
{
    return target.GetComponentInChildren<engine::Collider2D>(includeInactive);
}

} // namespace

void FloatingCanvas::Awake()
{
    if (_initialized) {
        return;
    }
    MaxFloatingHeight = initialMaxHeight;
    MinFloatingHeight = initialMinHeight;
    Init();
    // Runs while the root is inactive too: that is how a hidden canvas comes back.
    _visibility = engine::FrameStreams::EveryFrame([this] { UpdateVisibility(); });
}

void FloatingCanvas::Init()
{
    if (_initialized) {
        return;
    }
    // Set before the template check, so a canvas without a template logs once and later calls
    // return at once.
    _initialized = true;
    if (!contentTemplate || canvas == nullptr) {
        GameLogger::error("CanvasFloating не может инициализироваться без префаба");
        return;
    }
    engine::GameObject& made = contentTemplate->Instantiate(canvas);
    _content = &engine::RectTransform::Ensure(made);
    if (auto* panel = made.GetComponentInChildren<UiPanelBase>(true)) {
        panel->SetFloatingCanvas(this);
    }
    if (auto* loader = made.GetComponentInChildren<VariablePanelLoader>(true)) {
        loader->SetFloatingCanvas(this);
    }
    // The zoom and scale taken here are the base that UpdateScale multiplies from.
    initialSize = currentSize = INITIAL_ORTHOGRAPHIC_SIZE;
    initialScale = canvas->GetTransform().LocalScale();
}

void FloatingCanvas::SetParent(engine::GameObject* parent)
{
    if (parent == nullptr) {
        return;
    }
    GetGameObject().SetParent(parent);
    GetTransform().SetLocalPosition({});
}

void FloatingCanvas::SetContent(engine::RectTransform* content) { _content = content; }

void FloatingCanvas::SetupFloating2(engine::GameObject& mapObj, float minPercent, float heightPercent)
{
    // Example: with bounds starting at y 2 and 4 high, the object at y 1 and shares of 0.25 and
    // 0.5, the base is 1, the lower height 2 and the upper 4. The second share is added to the
    // lower height, not counted from the collider's bottom.
    if (engine::Collider2D* collider = FirstCollider(mapObj, false)) {
        const engine::Rect bounds = collider->Bounds();
        const float base = bounds.y - mapObj.GetTransform().Position().y;
        MinFloatingHeight = base + bounds.height * minPercent;
        MaxFloatingHeight = MinFloatingHeight + bounds.height * heightPercent;
    } else {
        MaxFloatingHeight = 1.0f;
        MinFloatingHeight = 0.0f;
    }
    LateUpdate();
}

void FloatingCanvas::MakeWorldSpace(engine::GameObject& node)
{
    engine::RectTransform& rect = engine::RectTransform::Ensure(node);
    // On a live node the new canvas first wakes as a screen overlay and fits
    // itself to the screen: the node's own layout comes back afterwards.
    const engine::Vector2 anchorMin = rect.AnchorMin();
    const engine::Vector2 anchorMax = rect.AnchorMax();
    const engine::Vector2 pivot = rect.Pivot();
    const engine::Vector2 size = rect.SizeDelta();
    const engine::Vector3 position = rect.LocalPosition();
    node.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetLocalPosition(position);
    // At the reference zoom the camera sees 2 * 2 = 4 units of height, so a canvas height of 1080
    // gives about 0.0037 units a pixel.
    const float unit = 2.0f * INITIAL_ORTHOGRAPHIC_SIZE / UiPanelBase::CANVAS_HEIGHT;
    rect.SetLocalScale({unit, unit, 1.0f});
}

void FloatingCanvas::EnsureDrawn(engine::GameObject& panel)
{
    if (panel.GetComponentInParent<engine::Canvas>(true) == nullptr) {
        MakeWorldSpace(panel);
        WindowCoverHider::Attach(panel);
    }
}

void FloatingCanvas::SetupTransformOnCollider(
    engine::Transform& canvasTarget, engine::GameObject& colliderTarget, float heightPercent, float widthPercent)
{
    // Each activation here is undone before returning, so a hidden target stays hidden.
    const bool wasActive = colliderTarget.ActiveSelf();
    colliderTarget.SetActive(true);
    if (engine::Collider2D* active = FirstCollider(colliderTarget, false)) {
        PlaceByBounds(canvasTarget, *active, heightPercent, widthPercent);
    } else if (engine::Collider2D* inactive = FirstCollider(colliderTarget, true)) {
        engine::GameObject& holder = inactive->GetGameObject();
        const bool holderActive = holder.ActiveSelf();
        holder.SetActive(true);
        PlaceByBounds(canvasTarget, *inactive, heightPercent, widthPercent);
        holder.SetActive(holderActive);
    }
    colliderTarget.SetActive(wasActive);
}

void FloatingCanvas::PlaceByBounds(
    engine::Transform& target, const engine::Collider2D& collider, float heightPercent, float widthPercent)
{
    const engine::Rect bounds = collider.Bounds();
    const float z = target.Position().z;
    // Width counts from the collider's centre, height from its bottom edge: a height share of 1
    // and a width share of 0 put the target at the middle of the top edge. Its own z is kept.
    target.SetPosition({bounds.Center().x + bounds.width * widthPercent, bounds.y + bounds.height * heightPercent, z});
}

void FloatingCanvas::OnEnable() { Step(); }

void FloatingCanvas::LateUpdate()
{
    // SetupFloating2 calls this directly, so the root may be inactive here; the heights below are
    // stored even then.
    if (GetGameObject().ActiveInHierarchy()) {
        Step();
    }
    initialMaxHeight = MaxFloatingHeight;
    initialMinHeight = MinFloatingHeight;
}

void FloatingCanvas::OnDestroy() { _visibility.Dispose(); }

void FloatingCanvas::Step()
{
    // Scale goes first, because UpdatePosition reads world corners that depend on it.
    UpdateScale();
    UpdatePosition();
}

void FloatingCanvas::UpdateVisibility()
{
    const bool shown = _isActive && !AnyWindowOpen();
    if (GetGameObject().ActiveSelf() != shown) {
        GetGameObject().SetActive(shown);
    }
}

void FloatingCanvas::UpdateScale()
{
    engine::Camera* camera = engine::Camera::Main();
    if (canvas == nullptr || !canvas->ActiveInHierarchy() || camera == nullptr) {
        return;
    }
    const float size = camera->OrthographicSize();
    if (std::abs(size - currentSize) <= std::numeric_limits<float>::denorm_min()) {
        return;
    }
    currentSize = size;
    // Zooming out from size 2 to 3 scales the canvas by 1.5, which cancels the smaller picture.
    canvas->GetTransform().SetLocalScale(initialScale * (size / initialSize));
    OnScaleEvent.Invoke();
}

// The camera always covers the whole screen here, so its viewport never lies off it.
void FloatingCanvas::UpdatePosition()
{
    engine::Camera* camera = engine::Camera::Main();
    engine::RectTransform* content = _content.Get();
    if (canvas == nullptr || camera == nullptr || content == nullptr) {
        return;
    }
    const engine::Vector3 p = content->Position();
    fourCornersArray = content->WorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, here as offsets from the content's
    // own position.
    const engine::Vector3 bottom = fourCornersArray[0] - p;
    const engine::Vector3 top = fourCornersArray[2] - p;
    const engine::Vector3 r = GetTransform().Position();

    float hTop = MaxFloatingHeight;
    float hBottom = MinFloatingHeight;
    if (engine::Collider2D* collider = TargetCollider2D.Get()) {
        const engine::Rect bounds = collider->Bounds();
        // Both heights become the collider's top, so the range has no slack and the panel's bottom
        // rests on that top.
        hTop = hBottom = GetTransform().InverseTransformPoint({bounds.x, bounds.YMax(), 0.0f}).y;
    }
    const float vTop = ViewportY(*camera, r + top + engine::Vector3{0.0f, hTop, 0.0f});
    const float vBottom = ViewportY(*camera, r + bottom + engine::Vector3{0.0f, hBottom, 0.0f});
    const float panelHeight = ViewportY(*camera, r + top) - ViewportY(*camera, r + bottom);
    const float cap = std::min(vTop, TopCap);
    // With the cap at 0.75, a lowest bottom at 0.3 and a panel 0.2 high, the room of 0.45 exceeds
    // 0.2 and the top hangs at 0.75. With the bottom at 0.6 just 0.15 is left, so the panel stands
    // on 0.6 and may reach above the cap.
    const float y = cap - vBottom > panelHeight ? WorldY(*camera, cap) - top.y : WorldY(*camera, vBottom) - bottom.y;
    engine::Transform& moved = canvas->GetTransform();
    moved.SetPosition({moved.Position().x, y, 0.0f});
}
