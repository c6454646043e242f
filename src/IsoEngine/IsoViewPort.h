#pragma once
// The map camera's controller, on the world's node: one-finger drag with
// inertia, pinch zoom, animated zoom steps and moves, all kept inside the
// allowed area read from the world's "Border" node. ChangeViewPortEvent fires
// on every view change that asks for it.

#include "IsoEngine/IsoCell.h"
#include "Utils/Gestures/IPointerInput.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <array>
#include <cstddef>
#include <vector>

class IsoObject;
class IsoWorld;

class IsoViewPort : public engine::Component {
public:
    // A world box by centre and half size (z plays no part on the map).
    struct Box {
        engine::Vector2 center;
        engine::Vector2 extents;
        bool operator==(const Box&) const = default;
    };

    static constexpr std::array<float, 4> VELOCITY_WEIGHTS{1.0f, 1.33f, 1.66f, 2.0f};
    static constexpr std::size_t MAXIMUM_SAVED_VELOCITY_COUNT = 4;
    static constexpr float CURRENT_VELOCITY_WEIGHT = 2.33f;
    static constexpr float SIZE_TOLERANCE = 0.1f;
    // Real seconds after the last drag movement beyond which a release does not glide.
    static constexpr double INERTIA_PAUSE = 0.05;

    engine::Event<> ChangeViewPortEvent;
    bool IsDragAvailable = true;
    bool IsZoomAvailable = true;

    // Reads the allowed area from the "Border" child's collider (then removes
    // it), limits the zoom and clamps the camera.
    void Init(float minSize, float maxSize, float currentScale, IsoWorld* world);
    // Touches come from the shared input state unless a test injects its own.
    void SetInput(const IPointerInput& input) { _input = &input; }

    void SetCameraSize(float size, bool needChangeEvent);
    void SetCameraPosition(engine::Vector3 pos, bool needChangeEvent);
    void ClampCameraPosition(bool needChangeEvent);
    float getClampX(float x) const { return Clamp(x, _bounds.center.x, _bounds.extents.x, CameraBounds.extents.x); }
    float getClampY(float y) const { return Clamp(y, _bounds.center.y, _bounds.extents.y, CameraBounds.extents.y); }

    void AnimZoom(bool isIn);
    // The camera's orthographic size; 0 without a camera.
    float Zoom() const;
    engine::Promise<void> MoveTo(const IsoObject* isoObject, float time, float cameraSize, engine::Vector3 delta);
    engine::Promise<void> MoveTo(IsoCell tilePosition, float time, float cameraSize);
    engine::Promise<void> ZoomAndMove(float zoom, engine::Vector3 point, float time);
    engine::Promise<void> ZoomAndMove(float zoom, IsoCell tilePosition, float time);
    engine::Promise<void> ZoomAndMoveTo(const IsoObject* isoObject, engine::Vector3 delta, float timer);
    // Frames every cell; an empty list changes nothing.
    engine::Promise<void> ZoomAndMoveToAllPoints(const std::vector<IsoCell>& points, float time);
    void SetDragAndZoomAvailable(bool val);
    void KillTween() { _movingTween.Kill(); }
    void IncreaseBounds(engine::Vector2 value) { _bounds.extents += value / 2.0f; }

    IsoCell CenterPoint() const;
    engine::Vector3 CenterWorldPoint() const;
    // Whether the point lies inside the current view (z ignored).
    bool IsSignOfCamera(engine::Vector3 worldPoint) const;
    bool IsSignOfCamera(IsoCell cell) const;
    engine::Vector3 GetWorldPosition() const;
    engine::Vector3 GetWorldPositionOfFinger(int index) const;
    Box OrthographicBounds() const;
    Box OrthographicBoundsOnPositionChanged(Box lastBounds) const;

    Box Bounds() const { return _bounds; }
    Box CameraBounds;
    bool IsDrag() const { return _isDrag; }
    bool IsZoom() const { return _isZoom; }
    // The main camera, kept from Init on.
    engine::Camera* Camera() const { return _camera ? _camera.Get() : engine::Camera::Main(); }
    IsoWorld* World() const { return _world.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static float Clamp(float value, float center, float extents, float viewExtents);

    void OnResize();
    void Pinch();
    void OneTouch(const Touch& touch);
    void Inertia();
    void FingerDown(engine::Vector2 screenPoint);
    void FingerMove(engine::Vector2 screenPoint);
    void FingerUp();
    void finishDrag(bool needChangeEvent);
    void RecentreCameraBounds();
    void CameraBoundsFromCamera();
    engine::Vector3 ScreenToWorld(engine::Vector2 inputPoint) const;
    bool IsOverUI(engine::Vector2 inputPoint) const;
    IsoCell CellUnder(engine::Vector3 point) const;
    engine::Vector3 CellCentre(IsoCell cell) const;
    void RaiseChange(bool needChangeEvent);

    const IPointerInput* _input = &PointerInputState::Shared();
    engine::Handle<IsoWorld> _world;
    engine::Handle<engine::Camera> _camera;
    engine::Disposable _resizeSubscription;
    engine::Tween _movingTween;
    Box _bounds;
    bool _isDrag = false;
    bool _isZoom = false;
    bool isDown = false;
    bool _needSkipDrag = false;
    float minSize = 1.0f;
    float maxSize = 10.0f;
    engine::Vector3 downPoint;
    engine::Vector2 speed;
    float near = 0.006f;
    float velocity = 0.95f;
    std::vector<engine::Vector2> previousVelocity;
    float targetX = 0.0f;
    float targetY = 0.0f;
    float wasMagnitude = 0.0f;
    double lastMoveTime = 0.0;
};
