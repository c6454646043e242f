#pragma once
// A place on the farm that collector animals visit (honey flower, truffle or
// mushroom glade, peanut bush): shows whether something is left, opens its
// panels for its owner, and on a friend's farm sends the help the owner asked for.

#include "Map/MapObject.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class GroundCollectorAnimal;
class UserMapObjectAnimalCollectorTarget;

namespace engine {
class GameObject;
}

class MapObjectAnimalCollectorTarget : public MapObject {
public:
    enum class FlowerStates { None = 0, Active = 1, Inactive = 2 };

    engine::Handle<engine::GameObject> stage1;
    engine::Handle<engine::GameObject> stage2;
    bool searchFinished = false;
    engine::Vector2 FriendAvatarOffset{0, 100};
    FlowerStates lastState = FlowerStates::None;
    // The animal walking here or working here; one at a time. Bees never claim.
    engine::Handle<GroundCollectorAnimal> Claimant;

    UserMapObjectAnimalCollectorTarget* UserMapObjectTarget() const;
    // Active while something is left or while the target is being moved.
    FlowerStates GetCurrentState() const;
    bool HasHoney() const;

    void OnClick() override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override;
    // Finds the stage nodes once in the object's life.
    void ContentSearch();
    void UpdateState(bool force);
    // The animal is done here: the target is free again.
    void AfterWork() { Claimant = {}; }

protected:
    void OnDestroy() override;

private:
    void OnOwnTap();
    void OnFriendTap();

    engine::Disposable flowerUpdate;
    // The help of the owner's current wish has gone out: later taps send nothing.
    bool _helpSent = false;
};
