#pragma once
// A dog of the dogs house: walks out to a free truffle glade, digs there once,
// carries the truffles home, rests with its idle animation and looks again.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/IsoObject.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

class DogMoveLogic;
class MapObjectAnimalCollectorTarget;
class MapObjectDogsHouse;

class Dog : public IsoObject {
public:
    enum class DogState { None = 0, AtHome = 1, ToTarget = 2, AtTarget = 3, ToHome = 4 };

    static constexpr const char* FEMALE = "f";
    static constexpr const char* MALE = "m";
    static constexpr const char* ANIMATION_IN = "in_f";
    static constexpr const char* ANIMATION_OUT = "out_f";
    static constexpr const char* ANIMATION_WORK = "work";
    static constexpr const char* ANIMATION_IDLE = "idle_";
    // Draw order on the map layer and inside the house.
    static constexpr int SORTING_ORDER = 101;
    static constexpr int SortingOrderInside = 6;

    Dog();

    engine::Handle<MapObjectDogsHouse> House;
    engine::Handle<MapObjectAnimalCollectorTarget> TruffelGlade;
    DogState State = DogState::AtHome;
    bool WithMushrooms = false;
    std::optional<std::string> currentAnimation;

    bool AtHome() const { return State == DogState::AtHome; }
    bool ToTarget() const { return State == DogState::ToTarget; }
    bool AtTarget() const { return State == DogState::AtTarget; }
    bool ToHome() const { return State == DogState::ToHome; }
    int Index() const { return index; }
    const char* GetArmatureName() const { return index % 2 == 1 ? FEMALE : MALE; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // The dog's index becomes i + 1 and its look starts loading.
    void SetDogIndexAndSpawn(int i);
    void UpdateCurrentState();
    // Sends the dog home when its glade is gone or used up.
    void OnTimer();
    void PutInsideHome();
    void PutOutsideHome();
    void SetSorting(int value);

    engine::Promise<void> GoToTruffelGlade(MapObjectAnimalCollectorTarget& truffelGlade);
    engine::Promise<void> Work();
    engine::Promise<void> GoHome(bool force);
    void OnAtHome();
    void ResetCurMushroomGlade();

private:
    DogMoveLogic* MoveLogic() const;
    void OnLookLoaded(engine::GameObject* look);
    // Out to the glade, dig, home; a rejected step ends the chain.
    void StartTrip(MapObjectAnimalCollectorTarget& truffelGlade);
    void WalkHome(bool force);
    bool GladeIsGone() const;

    int index = 0;
    IsoCell lastMushroomGladePoint;
    IsoCell lastHousePoint;
};
