#pragma once
// A bee of the hive: flies straight to an active honey flower, takes its honey
// at once and flies home, and out again at once while a flower is active.
// Bees never claim a flower: several may visit one.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoObject.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class BeeMoveLogic;
class MapObjectAnimalCollectorTarget;
class MapObjectHive;

namespace engine {
class GameObject;
}

class Bee : public IsoObject {
public:
    enum class BeeState { AtHome = 1, ToFlower = 2, AtFlower = 3, ToHome = 4 };

    static constexpr const char* ANIMATION_IN = "in";
    static constexpr const char* ANIMATION_OUT = "out";
    static constexpr const char* LOOK = "Entities/bee2";
    // Draw order on the map layer.
    static constexpr int SORTING_ORDER = 101;

    Bee();

    BeeState State = BeeState::AtHome;
    engine::Handle<MapObjectHive> _house;

    bool atHome() const { return State == BeeState::AtHome; }
    bool toFlower() const { return State == BeeState::ToFlower; }
    bool atFlower() const { return State == BeeState::AtFlower; }
    bool toHome() const { return State == BeeState::ToHome; }
    bool WithHoney() const { return _withHoney; }
    MapObjectAnimalCollectorTarget* CurrentFlower() const { return _curHoneyFlower.Get(); }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateCurrentState();
    // Sends the bee home when its flower is gone or no longer active.
    void OnTimer();

    engine::Promise<void> goToHoneyFlower(MapObjectAnimalCollectorTarget& flower);
    engine::Promise<void> onAtHoneyFloWer();
    void goHome(bool force);
    void onAtHome();

private:
    BeeMoveLogic* MoveLogic() const;
    void OnLookLoaded(engine::GameObject* look);
    void PlayLooping(const char* animation);
    // Out to the flower, its honey, home; a rejected step ends the chain.
    void StartTrip(MapObjectAnimalCollectorTarget& flower);
    bool FlowerIsGone() const;

    engine::Handle<MapObjectAnimalCollectorTarget> _curHoneyFlower;
    IsoCell _lastHoneyFlowerPoint;
    IsoCell _lastHousePoint;
    bool _withHoney = false;
};
