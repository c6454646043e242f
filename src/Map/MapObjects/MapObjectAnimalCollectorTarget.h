#pragma once
// A place on the farm that collector animals visit (honey flower, truffle or
// mushroom glade, peanut bush): shows whether something is left, opens its
// panels for its owner, and on a friend's farm sends the help the owner asked for.

#include "Map/MapObjects/MapObjectTreeBehavior.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

class GroundCollectorAnimal;
class UserMapObjectAnimalCollectorTarget;

namespace engine {
class GameObject;
}

class MapObjectAnimalCollectorTarget : public MapObjectTreeBehavior {
public:
    enum class FlowerStates { None = 0, Active = 1, Inactive = 2 };

    engine::Handle<engine::GameObject> stage1;
    engine::Handle<engine::GameObject> stage2;
    bool searchFinished = false;
    FlowerStates lastState = FlowerStates::None;
    // The animal walking here or working here; one at a time. Bees never claim.
    engine::Handle<GroundCollectorAnimal> Claimant;

    UserMapObjectAnimalCollectorTarget* UserMapObjectTarget() const;
    // Active while something is left or while the target is being moved.
    FlowerStates GetCurrentState() const;
    bool HasHoney() const;

    engine::Vector2 FriendAvatarOffset() const override { return _friendAvatarOffset; }
    void SetFriendAvatarOffset(engine::Vector2 value) override { _friendAvatarOffset = value; }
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
    engine::Vector2 _friendAvatarOffset{0, 100};
    // The help of the owner's current wish has gone out: later taps send nothing.
    bool _helpSent = false;
};
