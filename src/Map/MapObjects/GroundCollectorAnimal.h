#pragma once
// A collector animal that walks (dog, hedgehog, squirrel): out to a free
// target of its house's kind, works there once, carries the find home, rests
// with its idle animation and looks again. Each kind names its look, its
// movement and whether it goes inside the house's art.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoObject.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>

class DogMoveLogic;
class MapObjectAnimalCollectorTarget;
class MapObjectGroundCollectorHouse;

class GroundCollectorAnimal : public IsoObject {
public:
    enum class AnimalState { None = 0, AtHome = 1, ToTarget = 2, AtTarget = 3, ToHome = 4 };

    static constexpr const char* ANIMATION_IN = "in_f";
    static constexpr const char* ANIMATION_OUT = "out_f";
    static constexpr const char* ANIMATION_WORK = "work";
    static constexpr const char* ANIMATION_IDLE = "idle_";
    // Draw order on the map layer.
    static constexpr int SORTING_ORDER = 101;

    GroundCollectorAnimal();

    engine::Handle<MapObjectGroundCollectorHouse> House;
    engine::Handle<MapObjectAnimalCollectorTarget> Target;
    AnimalState State = AnimalState::AtHome;
    // Carries its find home.
    bool WithMushrooms = false;
    std::optional<std::string> currentAnimation;

    bool AtHome() const { return State == AnimalState::AtHome; }
    bool ToTarget() const { return State == AnimalState::ToTarget; }
    bool AtTarget() const { return State == AnimalState::AtTarget; }
    bool ToHome() const { return State == AnimalState::ToHome; }
    int Index() const { return index; }
    // The female look for an odd index, the male one for an even index.
    std::string GetArmatureName() const { return index % 2 == 1 ? FemaleName() : MaleName(); }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The index becomes i + 1 and the look starts loading.
    void SetIndexAndSpawn(int i);
    void UpdateCurrentState();
    // Sends the animal home when its target is gone or used up.
    void OnTimer();
    void PutInsideHome();
    void PutOutsideHome();
    void SetSorting(int value);

    engine::Promise<void> GoToTarget(MapObjectAnimalCollectorTarget& target);
    engine::Promise<void> Work();
    engine::Promise<void> GoHome(bool force);
    void OnAtHome();
    void ResetCurTarget();

protected:
    virtual std::string LookPrefix() const = 0;
    virtual std::string FemaleName() const = 0;
    virtual std::string MaleName() const = 0;
    virtual std::unique_ptr<DogMoveLogic> MakeMoveLogic() const = 0;
    // Whether this animal is drawn inside the house's art while at home.
    virtual bool GoesInside() const { return true; }
    virtual int SortingOrderInside() const = 0;

private:
    DogMoveLogic* MoveLogic() const;
    void OnLookLoaded(engine::GameObject* look);
    // A figure on its cell while the animal has no art.
    void ShowPlaceholder();
    // Out to the target, work, home; a rejected step ends the chain.
    void StartTrip(MapObjectAnimalCollectorTarget& target);
    void WalkHome(bool force);
    bool TargetIsGone() const;

    int index = 0;
    IsoCell lastTargetPoint;
    IsoCell lastHousePoint;
};
