#pragma once
// Turns the iso layer's touch events into the map's actions: a tap serves the
// building (or offers the locked expansion it stands on), a long press on an
// own movable building asks for it to be moved, a tap on the ground goes to
// the map's expansions. A finger resting on a movable object shows a grab hint
// after a short delay; any camera move takes the hint away.

#include "IsoEngine/IsoBaseTouchController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

class MapBase;
class MapObject;

namespace engine {
class GameObject;
}

class MapTouchController : public IsoBaseTouchController {
public:
    static constexpr float TIME_TO_MOVE_AND_ZOOM = 0.3f;
    // Seconds a finger rests on an object before the grab hint comes.
    static constexpr float DOWN_ANIM_DELAY = 0.2f;
    // Over the map's objects.
    static constexpr int DOWN_ANIM_SORTING_ORDER = 103;

    // 4 on tablets, 3 otherwise: the camera size of focus moves.
    static float ZOOM();

    // A long press on an own movable object: raised before the map editor starts moving it.
    engine::Event<MapObject&> OnMoveObjectRequest;

    MapBase* World() const;
    engine::GameObject* DownAnim() const { return downAnim.Get(); }
    bool IsDownAnimLoading() const { return isDownAnimLoading; }

    void RemoveDownAnim();
    void OnDrag() { RemoveDownAnim(); }
    virtual void OnObjectDown(IsoObject* isoObject);
    // The grab hint under the finger, after a short delay, while long presses may move objects.
    void ShowDownAnim(IsoObject* isoObject);
    virtual void CreateArrows(IsoObject* isoObject);
    virtual void OnObjectUp(IsoObject* isoObject);
    virtual void OnObjectLongClick(IsoObject* isoObject);
    void OnTileUp(IsoCell position, TileBaseType type);

protected:
    // The grab hint made under parent and, while its object is there, put at
    // the point (the object's own position without one) once it has come.
    void CreateArrowsUnder(engine::GameObject& parent, IsoObject* isoObject, std::optional<engine::Vector3> point);
    void Awake() override;
    void OnDestroy() override;
    void OnChangeViewPort() override { OnDrag(); }

private:
    engine::Handle<engine::GameObject> ArrowsStandIn(engine::GameObject* parent, const IsoObject* isoObject) const;
    // The hint's one "grow"; it goes when that ends.
    void PlayGrowOnce(engine::GameObject& arrows);
    static bool CanMoveOnOwnMap(const MapBase* map, const IsoObject* isoObject);

    engine::Handle<engine::GameObject> downAnim;
    bool isDownAnimLoading = false;
    // Tells a delayed hint whether its press is still the current one.
    int _pressNumber = 0;
    std::vector<engine::Disposable> _subscriptions;
};
