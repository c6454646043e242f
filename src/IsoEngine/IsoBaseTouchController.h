#pragma once
// Turns the pointer (primary button, or a screen's first finger) into game
// events on one iso world: which object was pressed, released, long-pressed or
// slid over, where a tap landed and which empty cell was pressed or released.
// It never moves the camera, and raises nothing while the view port drags or
// pinches, so a drag never ends in a tap.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"
#include "Utils/Gestures/IPointerInput.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class IsoObject;
class IsoWorld;

namespace engine {
class Collider2D;
}

class IsoBaseTouchController : public engine::Component {
public:
    using ObjectDelegate = engine::Event<IsoObject*>;
    using TileDelegate = engine::Event<IsoCell, TileBaseType>;

    ObjectDelegate OnObjectMoveEvent;
    ObjectDelegate OnObjectDownEvent;
    ObjectDelegate OnObjectUpEvent;
    ObjectDelegate OnObjectPreventedUpEvent;
    ObjectDelegate OnObjectLongClickEvent;
    engine::Event<engine::Vector3> OnWorldPointClickEvent;
    engine::Event<engine::Vector3> OnWorldPointClickNoObjectEvent;
    engine::Event<> TouchStart;
    TileDelegate OnTileDownEvent;
    TileDelegate OnTileUpEvent;

    bool Active = true;
    bool IsTilesClickAvailable = true;
    // Seconds of real time.
    float LongClickTime = 1.0f;
    bool LongClickEnabled = true;

    IsoObject* CurrentDownObject() const { return currentDownObject.Get(); }
    IsoObject* CurrentMoveOnObject() const { return currentMoveOnObject.Get(); }
    // The pointer comes from the shared input state unless a test injects its own.
    void SetInput(const IPointerInput& input) { _input = &input; }

    // A tap on the object, as tutorials and scripts give it.
    void SimulateTouch(IsoObject* obj) { OnObjectUpEvent.Invoke(obj); }
    virtual void RemoveLongClickTween();
    static IsoObject* GetIsoObjectFromCollider(const engine::Collider2D& hit);
    // What a tap on the collider alone picks: its iso object, or for a
    // container's shape (a pen's inner world) the object that holds it.
    static IsoObject* PickedByCollider(const engine::Collider2D& hit);
    // The object a press at the world point takes; none over bare ground.
    IsoObject* PickAt(engine::Vector2 worldPoint);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Derived controllers follow the camera; the base ignores its changes.
    virtual void OnChangeViewPort() {}

    // Hands an object a press that began elsewhere (a long press on the map, a
    // drag out of the shop): with `held`, the held button counts as this controller's own.
    void TakePress(IsoObject* isoObject, bool held);
    const IPointerInput& Input() const { return *_input; }
    bool PrimaryButtonHeld() const { return _wasHeld; }
    // The pointer's world point as this frame's step read it.
    engine::Vector3 MousePos() const { return mousePos; }
    // The pointer's world point now, through the main camera.
    engine::Vector3 PointerWorld() const;

    engine::Handle<IsoWorld> world;

private:
    bool ViewPortBusy() const;
    bool OutsideScreen(engine::Vector2 point) const;
    // Whether the release was a tap on the pressed object, which ends the frame.
    bool Release();
    // Under the server's new touch order, the functional map object nearest
    // the back of the hits wins over decor and trees drawn in front of it.
    IsoObject* FunctionalFromFarEnd() const;
    void TouchGround(bool down, bool up);
    void PressObject(IsoObject& picked, bool down, bool held);
    void LongClick(engine::Handle<IsoObject> picked);

    const IPointerInput* _input = &PointerInputState::Shared();
    engine::Disposable _viewPortSubscription;
    engine::Sequence longClickTween;
    engine::Handle<IsoObject> currentDownObject;
    engine::Handle<IsoObject> currentMoveOnObject;
    bool lastMouseDownNotOnUI = false;
    bool wasLongClickAndNeedToPreventNextMouseUp = false;
    // Whether the button was held at the end of the last frame.
    bool _wasHeld = false;
    // The camera dragged or zoomed while this press was held; its release is no tap.
    bool _viewPortBusySinceDown = false;
    std::vector<IsoObject*> tmpIsoObjectsForRayCast;
    // Scratch: the colliders under the pointer, kept so picking allocates nothing.
    std::vector<engine::Collider2D*> _hitColliders;
    engine::Vector3 mousePos;
};
