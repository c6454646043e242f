#pragma once
// The map side of the home farm's beagle offer: keeps the dog and, while the
// offer names a chest cell, the chest on the map in step with the offer.
// When a chest comes the dog runs to it and digs it up under a short cut
// scene; the player opens it and the reward is claimed and shown. Once the
// offer is bought the dog talks in speech bubbles.

#include "Map/Offers/MapOfferBase.h"

#include "Core/TileBaseType.h"
#include "Events/UserEvents.h"
#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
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

    using TileAt = std::function<std::optional<TileBaseType>(IsoCell)>;
    using CanPlace = std::function<bool(TileBaseType)>;
    // The chest's cell: without a chest cell (or at (0, 0)) the first
    // placeable cell 7 or more steps from the dog, else the chest cell when
    // placeable, else the nearest placeable cell around it; tileAt answers
    // none where there is no tile.
    static IsoCell FindChestCell(IsoCell dogCell, std::optional<IsoCell> chestPos, const TileAt& tileAt, const CanPlace& canPlace);

private:
    // What one chest scene holds while it runs.
    struct Scene {
        engine::Promise<void> End;
        engine::Promise<void> Registration;
        std::vector<engine::Handle<MapObject>> Hidden;
        bool RemovedChest = false;
        // What the camera part has put on and its end has not yet taken off.
        bool Locked = false;
        bool HudHidden = false;
        bool Letterbox = false;
    };

    std::shared_ptr<MapOfferBeagle> Self();
    void AddListener();
    void RemoveListener();
    void CreateBeagle();
    void DestroyBeagle();
    void CreateChest();
    void DestroyChest();
    void SetChestPoint();
    void UpdateState();
    void StartMoving();
    void RunToChest();
    void StartCutScene(Scene& scene);
    engine::Promise<void> EndCutScene(Scene& scene);
    // Whatever the camera part put on and its end did not take off.
    static void ReleaseCutScene(Scene& scene);
    void HideObjectsAroundChest(Scene& scene);
    static void ShowHiddenObjects(Scene& scene);
    engine::Promise<void> Run();
    engine::Promise<void> DigAndShow();
    engine::Promise<void> DigAndTurnUp();
    void SetReward();
    engine::Promise<void> TryShowOfferWindow();
    void ShowDialoguesRepeat();
    bool CanShowBubble() const;

    engine::Handle<::Beagle> _beagle;
    engine::Handle<BeagleChest> _chest;
    int _lastState = -1;
    bool _listening = false;
};
