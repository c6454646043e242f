/*
 * Init binds the panel to a map object and subscribes it to three sources that all lead to
 * FitIntoViewport: the object's moves (through OnUpdate), the viewport's changes and the canvas's
 * scale. Fitting has no effect before Awake, which fills the rect transform that FitIntoViewport
 * and OnUpdate test for null. Start then runs the scale-in with the flag Init stored. Each source
 * has one subscription slot that is disposed before it is refilled, so Init can run again for
 * another object.
 */
#include "UI/Panels/UiPanelBase.h"

#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/ScaleComponent.h"
#include "UI/Utils/TweenUtils.h"
#include "Utils/DeviceTypeChecker.h"
#include "Utils/TypeName.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float MoveToObjectSeconds = 0.3f;
constexpr float UprightTolerance = 1e-10f;
constexpr float ScaleInSeconds = 0.5f;

IsoViewPort* CurrentViewPort()
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->ViewPort.Get() : nullptr;
}

// Where an edge pair [low, high] has to move to lie inside [viewLow, viewHigh];
// the low side wins when both are outside.
float FitAxis(float position, float low, float high, float viewLow, float viewHigh)
{
    if (low < viewLow) {
        return position + (viewLow - low);
    }
    // Edges 7 and 11 around position 9 in a view from 0 to 10 give 9 - (11 - 10) = 8, which puts
    // the edges at 6 and 10.
    if (high > viewHigh) {
        return position - (high - viewHigh);
    }
    return position;
}

} // namespace

FloatingCanvas* UiPanelBase::GetFloatingCanvas()
{
    // While the handle is empty each call searches again, so a panel placed under a canvas later
    // still finds it.
    if (!_floatingCanvas) {
        _floatingCanvas = GetComponentInParent<FloatingCanvas>(true);
    }
    return _floatingCanvas.Get();
}

void UiPanelBase::SetFloatingCanvas(FloatingCanvas* canv)
{
    // The first canvas wins, whether it was given here or found by GetFloatingCanvas; a later one
    // is ignored.
    if (_floatingCanvas || canv == nullptr) {
        return;
    }
    _floatingCanvas = canv;
    SubscribeCanvasScale(*canv);
    FitIntoViewport();
}

engine::GameObject& UiPanelBase::Init(::MapObject* obj, bool needScalingOnStart)
{
    _mapObject = obj;
    _scalingOnStart = needScalingOnStart;
    // Replaces any action set earlier, so SetCallbackAction has to come after Init. The object is
    // read when the action runs, so a change made by SetParent is followed.
    _callbackAction = [this] {
        MapBase* map = Game::Map();
        if (map != nullptr && map->TouchController && _mapObject) {
            map->TouchController->SimulateTouch(_mapObject.Get());
        }
    };
    // Disposed before the null test, so that Init with null also stops following the previous
    // object.
    _positionSubscription.Dispose();
    if (obj != nullptr) {
        _positionSubscription = obj->OnChangePositionEvent.Subscribe([this] { OnUpdate(); });
    }
    // Places the panel at once instead of waiting for the object's first move. The call is
    // virtual, so an override runs inside Init, before the viewport and canvas subscriptions are
    // renewed.
    OnUpdate();
    _viewPortSubscription.Dispose();
    if (IsoViewPort* viewPort = CurrentViewPort()) {
        _viewPortSubscription = viewPort->ChangeViewPortEvent.Subscribe([this] { FitIntoViewport(); });
    }
    if (FloatingCanvas* canvas = GetFloatingCanvas()) {
        SubscribeCanvasScale(*canvas);
    }
    FitIntoViewport();
    // Raised last, so listeners find the object bound and the subscriptions in place.
    mapObjectInit.Invoke();
    return GetGameObject();
}

void UiPanelBase::MoveToObject()
{
    if (!_mapObject || _mapObject->Container() == nullptr) {
        return;
    }
    IsoViewPort* viewPort = _mapObject->Container()->ViewPort.Get();
    if (viewPort != nullptr) {
        viewPort->MoveTo(_mapObject.Get(), MoveToObjectSeconds, viewPort->Zoom(), {}).Done();
    }
}

void UiPanelBase::SetParent(::MapObject* obj)
{
    if (FloatingCanvas* canvas = GetFloatingCanvas(); canvas != nullptr && obj != nullptr) {
        canvas->SetParent(&obj->GetGameObject());
    }
    // A null obj leaves the canvas where it is but still clears the bound object, after which
    // OnDestroy raises no onClose.
    if (obj != _mapObject.Get()) {
        _mapObject = obj;
    }
}

void UiPanelBase::Close()
{
    if (_isClosing) {
        return;
    }
    // Set before the destroy call, so a repeated or nested Close does nothing.
    _isClosing = true;
    engine::Object::Destroy(&GetGameObject());
}

void UiPanelBase::FitIntoViewport()
{
    IsoViewPort* viewPort = CurrentViewPort();
    if (_rectTransform == nullptr || !_fitIntoViewport || GetFloatingCanvas() == nullptr || viewPort == nullptr
        || viewPort->Camera() == nullptr) {
        return;
    }
    const IsoViewPort::Box view = viewPort->CameraBounds;
    // Goes back to the panel's own anchor point before measuring. Otherwise each fit would start
    // from the last shift, and the panel would not return once there is room again.
    _rectTransform->SetLocalPosition({});
    const engine::Vector3 position = _rectTransform->Position();
    const engine::Vector2 size = _rectTransform->Size();
    const engine::Vector2 pivot = _rectTransform->Pivot();

    // Turns canvas units into world units: the panel takes the same share of the view as of the
    // reference canvas. With extents.x of 8, a panel 480 wide gives 2 * 8 * (480 / 1920) = 4.
    const float width = 2.0f * view.extents.x * (size.x / CANVAS_WIDTH);
    const float height = 2.0f * view.extents.y * (size.y / CANVAS_HEIGHT);
    // The pivot splits the size around the position: width 4 with pivot 0.25 at x = 10 gives edges
    // 9 and 13.
    const float x = FitAxis(position.x, position.x - width * pivot.x, position.x + width * (1.0f - pivot.x),
        view.center.x - view.extents.x, view.center.x + view.extents.x);
    const float y = FitAxis(position.y, position.y - height * pivot.y, position.y + height * (1.0f - pivot.y),
        view.center.y - view.extents.y, view.center.y + view.extents.y);
    if (x != position.x || y != position.y) {
        _rectTransform->SetPosition({x, y, position.z});
    }
}

// typeid on the dereferenced object yields the derived panel's class, not this base.
std::string UiPanelBase::ClassName() const { return ShortTypeName(typeid(*this)); }

std::optional<ServerLogsParams> UiPanelBase::LogParams() const
{
    ServerLogsParams params = ServerLogsParams::OfPanel(this);
    if (_additionalLogParams != nullptr) {
        params.AddCustomParams(*_additionalLogParams);
    }
    return params;
}

void UiPanelBase::SetAdditionalLogParams(const std::shared_ptr<ServerLogsParams::Map>& obj)
{
    if (_additionalLogParams == nullptr) {
        // The pointer is shared, not copied, so later merges also show in the map the first caller
        // holds.
        _additionalLogParams = obj;
        return;
    }
    if (obj == nullptr || obj == _additionalLogParams) {
        return;
    }
    // For a key present in both maps the later value replaces the earlier one.
    for (const auto& [key, value] : *obj) {
        (*_additionalLogParams)[key] = value;
    }
}

void UiPanelBase::SetGreenColor(engine::Image* image, bool greenOn)
{
    if (image != nullptr) {
        image->SetColor(image->TintOfArt(greenOn ? engine::Color{0.4f, 1.0f, 0.4f, 1.0f} : engine::Color::White()));
    }
}

void UiPanelBase::Awake()
{
    // Needed before OnAwake, so an override can already fit the panel. The size is pinned after
    // it, so a scale component added in OnAwake is found too.
    _rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    OnAwake();
    PinSizeOnStoryIsland();
}

// Story islands are played at one zoom, so their panels keep one size instead
// of following the camera.
void UiPanelBase::PinSizeOnStoryIsland()
{
    MapBase* map = Game::Map();
    if (map == nullptr || !map->IsStory()) {
        return;
    }
    if (auto* scale = GetComponentInChildren<ScaleComponent>(true)) {
        scale->SetScaleToSize(ScaleComponent::INITIAL_ORTHOGRAPHIC_SIZE_X1_5);
        scale->SetEnabled(false);
    }
}

void UiPanelBase::Start()
{
    ScaleIn();
    OnStart();
}

UiPanelBase::~UiPanelBase()
{
    _positionSubscription.Dispose();
    _viewPortSubscription.Dispose();
    _canvasScaleSubscription.Dispose();
}

void UiPanelBase::OnDestroy()
{
    // Raised only while the bound object still exists; a panel that was never bound, or that
    // outlived its object, goes without the event.
    if (_mapObject) {
        onClose.Invoke();
    }
    _positionSubscription.Dispose();
    _viewPortSubscription.Dispose();
    _canvasScaleSubscription.Dispose();
}

void UiPanelBase::OnUpdate()
{
    // Squaring drops the sign, so the tolerance of 1e-10 means a turn of 1e-5 either way.
    if (_rectTransform != nullptr && _rectTransform->Rotation() * _rectTransform->Rotation() >= UprightTolerance) {
        _rectTransform->SetRotation(0.0f);
    }
    FitIntoViewport();
}

void UiPanelBase::ScaleIn()
{
    // Without a canvas group on the panel's own object neither the tablet scale nor the animation
    // applies.
    _scalingCanvas = GetComponent<engine::CanvasGroup>();
    if (!_scalingCanvas) {
        return;
    }
    engine::Transform& transform = _scalingCanvas->GetTransform();
    // Read before the scale is set to zero below, since the animation has to end at this value.
    engine::Vector3 target = transform.LocalScale();
    if (DeviceTypeChecker::GetDeviceType() == DeviceTypeChecker::DeviceType::Tablet) {
        target = target * Game::TabletScale;
    }
    if (!_scalingOnStart) {
        transform.SetLocalScale(target);
        return;
    }
    transform.SetLocalScale({});
    TweenUtils::AddAppearAnimation(*_scalingCanvas, engine::Vector3{}, target, ScaleInSeconds, engine::Ease::OutBack);
}

void UiPanelBase::SubscribeCanvasScale(FloatingCanvas& canvas)
{
    _canvasScaleSubscription.Dispose();
    _canvasScaleSubscription = canvas.OnScaleEvent.Subscribe([this] { FitIntoViewport(); });
}
