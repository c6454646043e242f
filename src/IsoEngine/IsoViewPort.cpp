/*
 * Moves and zooms the main camera over the map, driven by touches in Update or by the MoveTo and
 * zoom calls. CameraBounds mirrors the camera's view as a centre and half extents; it is measured
 * again after a zoom and recentred after a move. Fingers and animations share the camera, so
 * starting one ends the other through KillTween or finishDrag. A released drag glides on in
 * Inertia until its steps become small. Listeners learn of changes through ChangeViewPortEvent.
 */
#include "IsoEngine/IsoViewPort.h"

#include "Game.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoWorld.h"
#include "Map/MapBase.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Screen points of the input count y downwards, the camera's upwards.
engine::Vector2 CameraScreenPoint(engine::Vector2 inputPoint)
{
    // On a screen 1000 high, an input y of 200 becomes 800.
    return {inputPoint.x, static_cast<float>(engine::Screen::Height()) - inputPoint.y};
}

engine::Rect UnionOf(const std::vector<engine::Collider2D*>& colliders)
{
    // The list must not be empty; MoveTo checks that before calling.
    engine::Rect box = colliders.front()->Bounds();
    for (const auto* collider : colliders) {
        const engine::Rect next = collider->Bounds();
        // The new lower corner is kept apart until the box is assigned, as the old box is still
        // needed for the far edges.
        const float left = std::min(box.x, next.x);
        const float bottom = std::min(box.y, next.y);
        box = {left, bottom, std::max(box.XMax(), next.XMax()) - left, std::max(box.YMax(), next.YMax()) - bottom};
    }
    return box;
}

} // namespace

void IsoViewPort::Init(float minSize, float maxSize, float currentScale, IsoWorld* world)
{
    _world = world;
    if (auto* border = GetGameObject().Find("Border")) {
        if (auto* collider = border->GetComponent<engine::BoxCollider2D>()) {
            const engine::Rect box = collider->Bounds();
            _bounds = {box.Center(), box.Size() / 2.0f};
            // The collider serves just to measure the area the camera may roam; once that is
            // stored as a centre and half extents, it is removed.
            engine::Object::Destroy(collider);
        }
    }
    _camera = engine::Camera::Main();
    this->minSize = minSize;
    this->maxSize = maxSize;
    if (auto* camera = Camera(); camera != nullptr && engine::Screen::Width() > 0 && engine::Screen::Height() > 0) {
        const engine::Vector3 low = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        const engine::Vector3 high = camera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()), 0.0f});
        const float size = camera->OrthographicSize();
        const engine::Vector2 area = _bounds.extents * 2.0f;
        // The last two limits are the sizes at which the view would fill the area. If the area is
        // 100 wide and the view is 40 wide at size 10, the width allows 100 * 10 / 40 = 25, less
        // the tolerance.
        this->maxSize = std::min({maxSize, area.x / 2.0f, area.y / 2.0f,
            area.x * size / (high.x - low.x) - SIZE_TOLERANCE, area.y * size / (high.y - low.y) - SIZE_TOLERANCE});
    }
    // The names here are the arguments, not the members; SetCameraSize clamps once more to the
    // limit worked out from the border. Raising the upper limit to at least minSize matters
    // because std::clamp is undefined when its limits are reversed.
    SetCameraSize(std::clamp(currentScale, minSize, std::max(minSize, maxSize)), true);
    ClampCameraPosition(true);
    // Dropping the former subscription keeps a second Init from reacting to each resize twice.
    _resizeSubscription.Dispose();
    _resizeSubscription = Game::OnResize.Subscribe([this] { OnResize(); });
}

void IsoViewPort::SetCameraSize(float size, bool needChangeEvent)
{
    auto* camera = Camera();
    if (camera == nullptr || size == camera->OrthographicSize()) {
        return;
    }
    camera->SetOrthographicSize(std::clamp(size, minSize, std::max(minSize, maxSize)));
    RaiseChange(needChangeEvent);
}

void IsoViewPort::SetCameraPosition(engine::Vector3 pos, bool needChangeEvent)
{
    auto* camera = Camera();
    // An unchanged position returns early and raises no event, so clamping a camera already within
    // its limits stays silent.
    if (camera == nullptr || pos == camera->GetTransform().Position()) {
        return;
    }
    camera->GetTransform().SetPosition(pos);
    RaiseChange(needChangeEvent);
}

void IsoViewPort::ClampCameraPosition(bool needChangeEvent)
{
    auto* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    // An empty box means that the view has not been measured yet.
    if (CameraBounds == Box{}) {
        CameraBoundsFromCamera();
    }
    engine::Vector3 position = camera->GetTransform().Position();
    position.x = getClampX(position.x);
    position.y = getClampY(position.y);
    SetCameraPosition(position, needChangeEvent);
}

float IsoViewPort::Clamp(float value, float center, float extents, float viewExtents)
{
    // The view's half size is taken off both ends. With centre 0, extents 50 and view extents 20,
    // the camera may stand between -30 and 30.
    const float low = center - extents + viewExtents;
    const float high = center + extents - viewExtents;
    // The lower limit is tested first, so a view wider than the area ends on
    // the upper limit unless it lies below the lower one.
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

void IsoViewPort::AnimZoom(bool isIn)
{
    const float start = Zoom();
    // One call changes the orthographic size by one unit, and a smaller size means a closer view.
    const float target = std::clamp(start + (isIn ? -1.0f : 1.0f), minSize, std::max(minSize, maxSize));
    KillTween();
    // The progress lives in a shared float because the tween's callbacks run after this method has
    // returned.
    auto value = std::make_shared<float>(0.0f);
    _movingTween = engine::Tween::To([value] { return *value; }, [value](float next) { *value = next; }, 1.0f, 0.3f)
                       .SetLink(LifeToken())
                       .OnUpdate([this, value, start, target] {
                           // The tween runs from 0 to 1 and the size is interpolated from it: from
                           // 10 to 9, a progress of 0.5 gives 9.5.
                           SetCameraSize(start + *value * (target - start), true);
                           // The new size changes the view's extents, so they are measured before
                           // the clamp; the recentring follows because the clamp may shift the
                           // camera.
                           CameraBoundsFromCamera();
                           ClampCameraPosition(true);
                           RecentreCameraBounds();
                       });
}

float IsoViewPort::Zoom() const
{
    const auto* camera = Camera();
    return camera != nullptr ? camera->OrthographicSize() : 0.0f;
}

engine::Promise<void> IsoViewPort::MoveTo(const IsoObject* isoObject, float time, float cameraSize, engine::Vector3 delta)
{
    if (isoObject == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // A size of zero stands for keeping the present zoom.
    const float size = cameraSize == 0.0f ? Zoom() : cameraSize;
    std::vector<engine::Collider2D*> colliders;
    for (auto* collider : isoObject->GetGameObject().GetComponentsInChildren<engine::Collider2D>(true)) {
        colliders.push_back(collider);
    }
    if (colliders.empty()) {
        // Without colliders the camera goes to the centre of the object's cell, and delta is not
        // applied.
        return ZoomAndMove(size, isoObject->Position(), time);
    }
    const engine::Vector3 objectPosition = isoObject->WorldPosition();
    const engine::Vector3 anchor = CellCentre(isoObject->Position());
    // Horizontally the target lies midway between the cell's centre and the object's own position,
    // so 4 and 6 give 5 before delta. Vertically it is the middle of the box around the colliders.
    // The z is carried along, but ZoomAndMove keeps the camera's own.
    const engine::Vector3 target{(anchor.x + objectPosition.x) / 2.0f + delta.x,
        UnionOf(colliders).Center().y + delta.y, objectPosition.z + delta.z};
    return ZoomAndMove(size, target, time);
}

engine::Promise<void> IsoViewPort::MoveTo(IsoCell tilePosition, float time, float cameraSize)
{
    return ZoomAndMove(cameraSize == 0.0f ? Zoom() : cameraSize, tilePosition, time);
}

engine::Promise<void> IsoViewPort::ZoomAndMove(float zoom, IsoCell tilePosition, float time)
{
    return ZoomAndMove(zoom, CellCentre(tilePosition), time);
}

engine::Promise<void> IsoViewPort::ZoomAndMove(float zoom, engine::Vector3 point, float time)
{
    // Ends a running drag, glide or tween first, so that nothing else steers the camera during the
    // move.
    finishDrag(false);
    engine::Promise<void> done;
    auto* camera = Camera();
    if (camera == nullptr) {
        // Resolved at once, so that a caller waiting for the move is not left hanging.
        done.Resolve();
        return done;
    }
    const float startSize = camera->OrthographicSize();
    const engine::Vector3 start = camera->GetTransform().Position();
    const engine::Vector2 move{point.x - start.x, point.y - start.y};
    // The change is measured to the clamped size, so the zoom spreads over the whole move instead
    // of stopping early at a limit.
    const float change = std::clamp(zoom, minSize, std::max(minSize, maxSize)) - startSize;
    // Everything but this is captured by value, since the tween calls the function after the
    // locals are gone.
    const auto apply = [this, startSize, start, move, change](float value) {
        SetCameraSize(startSize + value * change, false);
        SetCameraPosition({start.x + value * move.x, start.y + value * move.y, start.z}, true);
        CameraBoundsFromCamera();
        ClampCameraPosition(false);
        RecentreCameraBounds();
        // Raised even if nothing moved, and after the recentring, so listeners find CameraBounds
        // matching the camera's final place.
        ChangeViewPortEvent.Invoke();
    };
    // A time of zero applies the end state within this call and returns a promise already
    // resolved.
    if (time == 0.0f) {
        apply(1.0f);
        done.Resolve();
        return done;
    }
    KillTween();
    auto value = std::make_shared<float>(0.0f);
    _movingTween = engine::Tween::To([value] { return *value; }, [value](float next) { *value = next; }, 1.0f, time)
                       .SetLink(LifeToken())
                       .OnUpdate([value, apply] { apply(*value); });
    // The promise follows its own timer and not the tween, so it still resolves after the given
    // time when a touch has cut the move short.
    engine::Waits::Seconds(time).Done([done] {
        // The lambda's captures are const, so the promise is resolved through a local copy.
        auto settled = done;
        settled.Resolve();
    });
    return done;
}

engine::Promise<void> IsoViewPort::ZoomAndMoveTo(const IsoObject* isoObject, engine::Vector3 delta, float timer)
{
    // The standard focus size of the map's camera.
    const MapBase* map = Game::Map();
    // Without a map the zero makes MoveTo keep the present zoom.
    return MoveTo(isoObject, timer, map != nullptr ? map->DefaultZoom() : 0.0f, delta);
}

engine::Promise<void> IsoViewPort::ZoomAndMoveToAllPoints(const std::vector<IsoCell>& points, float time)
{
    // Nothing to frame: a box grown from an empty list would span the whole
    // number range and zoom the camera out to its limit.
    if (points.empty()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Vector2 low{static_cast<float>(INT_MAX), static_cast<float>(INT_MAX)};
    engine::Vector2 high{static_cast<float>(INT_MIN), static_cast<float>(INT_MIN)};
    for (const IsoCell cell : points) {
        const engine::Vector3 centre = CellCentre(cell);
        low = {std::min(low.x, centre.x), std::min(low.y, centre.y)};
        high = {std::max(high.x, centre.x), std::max(high.y, centre.y)};
    }
    const engine::Vector2 box = high - low;
    engine::Vector2 centre = (low + high) / 2.0f;
    const float screenAspect = Camera() != nullptr ? Camera()->Aspect() : 1.0f;
    // Five units are added to each dimension as a margin. A box of 15 by 5 becomes 20 by 10 with
    // aspect 2 and size 5; on a square screen the size grows to 10, so that the width of 20 fits.
    const float boxAspect = (box.x + 5.0f) / (box.y + 5.0f);
    float size = (box.y + 5.0f) / 2.0f;
    if (screenAspect < boxAspect) {
        size = size * boxAspect / screenAspect;
    }
    // The points do not fit even at the largest size, so the view is shifted in favour of the last
    // one, and others may fall outside.
    if (size > maxSize) {
        const engine::Vector2 half{screenAspect * maxSize, maxSize};
        const engine::Vector3 last = CellCentre(points.back());
        if (last.x < centre.x - half.x + 5.0f) {
            // This puts the last point ten units inside the edge: with a half width of 20 and the
            // point at -30, the centre becomes -20 and the view spans -40 to 0.
            centre.x = last.x + half.x - 10.0f;
        } else if (last.x > centre.x + half.x - 5.0f) {
            centre.x = last.x - half.x + 10.0f;
        }
        if (last.y < centre.y - half.y + 5.0f) {
            centre.y = last.y + half.y - 10.0f;
        } else if (last.y > centre.y + half.y - 5.0f) {
            centre.y = last.y - half.y + 10.0f;
        }
    }
    // The centre is snapped to the cell beneath it, so the camera aims at that cell's middle
    // rather than the exact centre of the box.
    return MoveTo(CellUnder({centre.x, centre.y, 0.0f}), time, size);
}

void IsoViewPort::SetDragAndZoomAvailable(bool val)
{
    // If dragging is enabled while a finger is already down, that finger must not grab the map.
    // The flag holds until the next touch begins.
    if (val && !IsDragAvailable) {
        _needSkipDrag = true;
    }
    IsDragAvailable = val;
    IsZoomAvailable = val;
}

IsoCell IsoViewPort::CenterPoint() const
{
    return CellUnder(CenterWorldPoint());
}

engine::Vector3 IsoViewPort::CenterWorldPoint() const
{
    const auto* camera = Camera();
    return camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{};
}

bool IsoViewPort::IsSignOfCamera(engine::Vector3 worldPoint) const
{
    // This compares with the stored view box and not the camera itself, so it is as fresh as the
    // last update of CameraBounds. Points on the edge count as inside.
    return std::abs(worldPoint.x - CameraBounds.center.x) <= CameraBounds.extents.x
        && std::abs(worldPoint.y - CameraBounds.center.y) <= CameraBounds.extents.y;
}

bool IsoViewPort::IsSignOfCamera(IsoCell cell) const
{
    return IsSignOfCamera(CellCentre(cell));
}

engine::Vector3 IsoViewPort::GetWorldPosition() const
{
    return ScreenToWorld(_input->MousePosition());
}

engine::Vector3 IsoViewPort::GetWorldPositionOfFinger(int index) const
{
    return ScreenToWorld(_input->GetTouch(index).Position);
}

IsoViewPort::Box IsoViewPort::OrthographicBounds() const
{
    const auto* camera = Camera();
    if (camera == nullptr) {
        return {};
    }
    const float size = camera->OrthographicSize();
    return {camera->GetTransform().Position().XY(), {size * camera->Aspect(), size}};
}

IsoViewPort::Box IsoViewPort::OrthographicBoundsOnPositionChanged(Box lastBounds) const
{
    // A move leaves the view's size alone, so the extents are taken over and just the centre is
    // read anew.
    return {CenterWorldPoint().XY(), lastBounds.extents};
}

void IsoViewPort::Update()
{
    auto* camera = Camera();
    if (camera == nullptr || engine::Screen::Width() == 0 || engine::Screen::Height() == 0) {
        return;
    }
    const int touches = _input->TouchCount();
    if (touches == 0) {
        _isZoom = false;
    }
    // The first finger alone decides whether the gesture belongs to the interface. A pinch returns
    // before Inertia, so no glide runs beside it.
    if (touches >= 2 && IsZoomAvailable && !IsOverUI(_input->GetTouch(0).Position)) {
        Pinch();
        return;
    }
    if (touches == 1 && !IsOverUI(_input->GetTouch(0).Position)) {
        OneTouch(_input->GetTouch(0));
    } else {
        // Forgetting the pinch makes the next one start from its own finger distance instead of a
        // stale one.
        _isZoom = false;
    }
    Inertia();
}

void IsoViewPort::OnDestroy()
{
    // The handler captures this and must not be called once the component is destroyed.
    _resizeSubscription.Dispose();
    KillTween();
}

void IsoViewPort::OnResize()
{
    // A resize can change the aspect, so the extents are measured again before clamping.
    CameraBounds = OrthographicBounds();
    ClampCameraPosition(true);
    RecentreCameraBounds();
}

void IsoViewPort::Pinch()
{
    finishDrag(false);
    const float distance = engine::Vector2::Distance(_input->GetTouch(0).Position, _input->GetTouch(1).Position);
    // The first frame of a pinch takes its own distance as the base, giving a ratio of 1 and no
    // jump in zoom.
    if (!_isZoom || wasMagnitude == 0.0f) {
        wasMagnitude = distance;
    }
    _isZoom = true;
    if (distance > 0.0f) {
        // Spreading the fingers from 100 to 200 pixels doubles the ratio and halves the size, say
        // from 10 to 5. The check above keeps a distance of zero out of the division.
        SetCameraSize(Zoom() / (distance / wasMagnitude), true);
    }
    wasMagnitude = distance;
    CameraBounds = OrthographicBounds();
    ClampCameraPosition(true);
    RecentreCameraBounds();
}

void IsoViewPort::OneTouch(const Touch& touch)
{
    switch (touch.Phase) {
    case TouchPhase::Began:
        FingerDown(touch.Position);
        _needSkipDrag = false;
        break;
    case TouchPhase::Moved: FingerMove(touch.Position); break;
    case TouchPhase::Ended: FingerUp(); break;
    case TouchPhase::Stationary: break;
    }
}

void IsoViewPort::Inertia()
{
    // The glide belongs to a drag whose finger has been lifted; _isDrag stays set after the
    // release for this purpose.
    if (!_isDrag || isDown) {
        return;
    }
    targetX = getClampX(targetX + speed.x);
    targetY = getClampY(targetY + speed.y);
    speed = speed * velocity;
    const engine::Vector3 centre = CenterWorldPoint();
    // The camera was put on the previous target, so the gap measured here is one frame's step.
    // Once it is below near on both axes, including when the clamp holds the target at the border,
    // the glide ends.
    if (std::abs(centre.x - targetX) >= near || std::abs(centre.y - targetY) >= near) {
        SetCameraPosition({targetX, targetY, centre.z}, true);
    } else {
        finishDrag(true);
    }
}

void IsoViewPort::FingerDown(engine::Vector2 screenPoint)
{
    KillTween();
    CameraBounds = OrthographicBounds();
    speed = {};
    // The grabbed point is kept in world space, and FingerMove moves the camera to hold it under
    // the finger.
    downPoint = ScreenToWorld(screenPoint);
    isDown = true;
    // Clearing the flag also stops a glide still running from an earlier drag.
    _isDrag = false;
}

void IsoViewPort::FingerMove(engine::Vector2 screenPoint)
{
    if (!IsDragAvailable || _needSkipDrag) {
        return;
    }
    if (!_isDrag) {
        // The grabbed point is projected back to the screen so that the threshold is measured in
        // pixels. Update has already made sure that there is a camera.
        const engine::Vector3 held = Camera()->WorldToScreenPoint(downPoint);
        const float moved = engine::Vector2::Distance(held.XY(), CameraScreenPoint(screenPoint));
        // A drag starts after about a twelfth of an inch, 20 pixels at 240 dpi, so a slightly
        // shaky tap does not pan the map.
        if (!isDown || moved <= engine::Screen::Dpi() / 12.0f) {
            return;
        }
        // Grabbing again at the present point keeps the distance spent on the threshold from
        // showing as a jump.
        downPoint = ScreenToWorld(screenPoint);
        _isDrag = true;
        // A release before the next move glides from here, not to an earlier drag's end.
        targetX = CenterWorldPoint().x;
        targetY = CenterWorldPoint().y;
    }
    const engine::Vector3 world = ScreenToWorld(screenPoint);
    const engine::Vector3 centre = CenterWorldPoint();
    if (std::abs(world.x - centre.x) > CameraBounds.extents.x || std::abs(world.y - centre.y) > CameraBounds.extents.y) {
        return;
    }
    // With the grabbed point at x 10 and the finger now over x 7, the camera moves by 3, which
    // brings the grabbed point back under the finger. It therefore needs no update between moves.
    const engine::Vector2 delta = downPoint.XY() - world.XY();
    if (delta == engine::Vector2{}) {
        return;
    }
    if (isDown) {
        lastMoveTime = engine::Time::UnscaledNow();
        previousVelocity.push_back(delta);
        // Dropping the oldest move bounds the index with which FingerUp reads VELOCITY_WEIGHTS.
        if (previousVelocity.size() > MAXIMUM_SAVED_VELOCITY_COUNT) {
            previousVelocity.erase(previousVelocity.begin());
        }
    }
    SetCameraPosition({centre.x + delta.x, centre.y + delta.y, centre.z}, true);
    ClampCameraPosition(true);
    RecentreCameraBounds();
    // Read after the clamp, so that a glide starts from where the camera really stands.
    targetX = CenterWorldPoint().x;
    targetY = CenterWorldPoint().y;
}

void IsoViewPort::FingerUp()
{
    // Lifted, dragged or not: a later touch that begins on the interface and
    // runs onto the map (a crop drawn out of its panel) must not find a finger
    // still held here and pan the map under it.
    isDown = false;
    if (!IsDragAvailable || !_isDrag) {
        return;
    }
    CameraBounds = OrthographicBounds();
    KillTween();
    isDown = false;
    _isZoom = false;
    wasMagnitude = 0.0f;
    // The release speed is a weighted mean of the saved moves, oldest first, with the present
    // speed as one more term.
    engine::Vector2 sum = speed * CURRENT_VELOCITY_WEIGHT;
    float weights = CURRENT_VELOCITY_WEIGHT;
    for (std::size_t i = 0; i < previousVelocity.size(); ++i) {
        sum += previousVelocity[i] * VELOCITY_WEIGHTS[i];
        weights += VELOCITY_WEIGHTS[i];
    }
    speed = sum / weights;
    // A finger that rested before lifting leaves no glide, however fast it moved earlier.
    if (engine::Time::UnscaledNow() - lastMoveTime > INERTIA_PAUSE) {
        speed = {};
    }
    previousVelocity.clear();
    ChangeViewPortEvent.Invoke();
}

void IsoViewPort::finishDrag(bool needChangeEvent)
{
    _isDrag = false;
    isDown = false;
    speed = {};
    // A tween or glide may have moved the camera, so the view is measured before listeners are
    // told.
    CameraBounds = OrthographicBounds();
    previousVelocity.clear();
    KillTween();
    RaiseChange(needChangeEvent);
}

void IsoViewPort::RecentreCameraBounds()
{
    CameraBounds = OrthographicBoundsOnPositionChanged(CameraBounds);
}

void IsoViewPort::CameraBoundsFromCamera()
{
    CameraBounds = OrthographicBounds();
}

engine::Vector3 IsoViewPort::ScreenToWorld(engine::Vector2 inputPoint) const
{
    const auto* camera = Camera();
    if (camera == nullptr) {
        return {};
    }
    const engine::Vector2 point = CameraScreenPoint(inputPoint);
    return camera->ScreenToWorldPoint({point.x, point.y, 0.0f});
}

bool IsoViewPort::IsOverUI(engine::Vector2 inputPoint) const
{
    const auto* events = engine::EventSystem::Current();
    // Without an event system no touch counts as being over the interface.
    return events != nullptr && events->IsPointerOverUI(CameraScreenPoint(inputPoint));
}

IsoCell IsoViewPort::CellUnder(engine::Vector3 point) const
{
    const auto* world = World();
    // Without a world or its matrix the default cell is returned, which a caller cannot tell from
    // a real hit on that cell.
    return world != nullptr && world->TileMatrix ? world->TileMatrix->WorldToCell(point) : IsoCell{};
}

engine::Vector3 IsoViewPort::CellCentre(IsoCell cell) const
{
    const auto* world = World();
    return world != nullptr && world->TileMatrix ? world->TileMatrix->GetCellCenterWorld(cell) : engine::Vector3{};
}

void IsoViewPort::RaiseChange(bool needChangeEvent)
{
    if (needChangeEvent) {
        ChangeViewPortEvent.Invoke();
    }
}
