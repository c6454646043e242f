#pragma once
// Keeps a story island's beagle and its chest on the map in step with the
// island's beagle record: makes and removes the dog and the chest, places the
// chest, lets the dog wander, and plays the scene in which the dog runs to
// the chest, digs it up and the player opens it.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

class BeagleIsland;
class BeagleIslandChest;
class UserMapBeagleComponent;

class MapIslandBeagleComponent : public MapAbstractComponent {
public:
    static constexpr const char* CUT_SCENE_NAME = "beagle_on_island";
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_CHEST = 1;
    static constexpr float WALK_SPEED = 10.0f;
    static constexpr float RUN_SPEED = 10.0f;
    static constexpr float CHEST_SHOW_SECONDS = 0.5f;
    static constexpr float DIG_DELAY_SECONDS = 0.05f;

    ~MapIslandBeagleComponent() override;

    void Create() override;
    void Destroy() override;

    void OnOfferUpdated();
    void Check();
    void CreateBeagle();
    void DestroyBeagle();
    void CreateChest();
    void DestroyChest();
    void SetChestPoint();
    void UpdateState();
    // Settles when the scene has ended or stopped; never rejected.
    engine::Promise<void> RunToChest();
    void StartMoving();
    engine::Promise<void> SetReward();

    BeagleIsland* Beagle() const { return _beagle.Get(); }
    BeagleIslandChest* Chest() const { return _chest.Get(); }
    int LastState() const { return _lastState; }

    UserMapBeagleComponent* UserBeagle = nullptr;

private:
    struct Scene;

    bool IsSceneBroken(const Scene& scene) const;
    engine::Promise<void> ClearScreens() const;
    engine::Promise<void> Run();
    engine::Promise<void> DigAndShow();
    engine::Promise<void> DigAndTurnUp();
    engine::Promise<void> WaitChestOpened();

    int _lastState = -1;
    engine::Handle<BeagleIsland> _beagle;
    engine::Handle<BeagleIslandChest> _chest;
    engine::Disposable _updated;
    // The scene's steps and the reward's answer may come after the map is gone.
    AliveGuard _alive;
};
