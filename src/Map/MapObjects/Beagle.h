#pragma once
// The farm dog of the beagle offer: walks about at random, talks in speech
// bubbles and runs to its chest to dig it up. A tap goes to its offer, and
// to the chest when one lies on the map.

#include "Map/MapObject.h"
#include "Map/MapObjects/BeagleDogActions.h"

#include <memory>
#include <string>

class BeagleMoveLogic;
class MapObjectBeagleComponent;
class MapOfferBeagle;
class UserMapObjectBeagleComponent;

class Beagle : public MapObject {
public:
    static constexpr float RUN_SPEED = 120.0f;
    static constexpr float WALK_SPEED = 10.0f;
    // Longest path walked in full when it crosses no teleport ground.
    static constexpr int PATH_TO_TP = 7;

    // Set by the offer that creates or adopts the dog.
    std::weak_ptr<::MapOfferBeagle> MapOffer;

    MapObjectBeagleComponent* BeagleComponent() const;
    // None when the dog has no user map object.
    ::UserMapObjectBeagleComponent* UserMapObjectBeagleComponent() const;
    ::BeagleMoveLogic* BeagleMoveLogic() const;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;

    engine::Promise<void> RunTo(const IsoObject& target);
    engine::Promise<void> DigTo(IsoCell cell);
    engine::Promise<void> StayAnim();
    void ShowDialogue(const std::string& text, float time) { _actions.ShowDialogue(*this, text, time); }
    void DestroyBubble() { _actions.DestroyBubble(); }
    bool IsBubbleShown() const { return _actions.IsBubbleShown(); }

protected:
    void OnDestroy() override;

private:
    BeagleDogActions _actions;
};
