#pragma once
// The map side of the home farm's beagle offer: keeps the dog and, while the
// offer names a chest cell, the chest on the map in step with the offer.
// When a chest comes the dog runs to it and digs it up under a short cut
// scene; the player opens it and the reward is claimed and shown. Once the
// offer is bought the dog talks in speech bubbles.

#include "Map/Offers/MapOfferBase.h"

#include "Events/UserEvents.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class AbstractWindow;
class Beagle;
class BeagleChest;
class MapObject;
class UserOfferBeagle;

class MapOfferBeagle : public MapOfferBase {
public:
    static constexpr const char* CUT_SCENE_NAME = "beagle";
    static constexpr const char* LOCK_KEY = "beagle";
    static constexpr const char* HUD_KEY = "def";
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_CHEST = 1;
    static constexpr float BUBBLE_SECONDS = 5.0f;
    // Set once the chest scene's camera part has played for the current chest;
    // the reward answer clears it.
    static inline bool CUT_SCENE_SHOWN = false;

    MapOfferBeagle(MapOfferController& controller, std::shared_ptr<::UserOffer> userOffer);
    ~MapOfferBeagle() override;

    // The offer when it is a beagle offer, else none.
    std::shared_ptr<::UserOfferBeagle> UserOfferBeagle() const;
    ::Beagle* Beagle() const { return _beagle.Get(); }
    BeagleChest* Chest() const { return _chest.Get(); }
    int LastState() const { return _lastState; }

    void Start() override;
    // The dog and the chest stay on the map.
    void Dispose() override;
    // The purchase window while the offer can be bought; a bubble once bought.
    AbstractWindow* OnClick();
    // One bubble attempt; always resolved.
    engine::Promise<void> ShowDialogue();
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<::UserOfferBeagle>& event);
    // Brings the dog and the chest in step with the offer.
    void Check();

private:
    struct Scene;

    void AddListener();
    void RemoveListener();

    engine::Handle<::Beagle> _beagle;
    engine::Handle<BeagleChest> _chest;
    int _lastState = -1;
    bool _listening = false;
};
