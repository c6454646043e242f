#pragma once
// The air balloon of a story island as a map object: it flies in from beyond
// the top of the map and lands near the player, shows a bubble offering its
// bomb, and flies away again. A bomb is a dynamite whose blast follows the
// road from the player to the current quest's target and explodes as a rain
// of rockets, one for each object it reaches, each giving that object its energy.

#include "Map/Components/StoryObjectDynamiteComponent.h"
#include "User/Map/Balloon/UserBalloonBomb.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <optional>
#include <vector>

class MapRoadsComponent;
class UserMapBalloonComponent;

namespace engine {
class GameObject;
} // namespace engine

class MapObjectBalloonComponent : public StoryObjectDynamiteComponent {
public:
    static constexpr const char* BALLOON_LOCK_KEY = "balloon_unarived";
    static constexpr const char* ICON_AD = "img/Bank/icon_free_video";
    static constexpr const char* ICON_ROCKET = "img/expedition/bombs/icon_firework";
    static constexpr const char* BALLOON_IDLE_UP_ANIM = "idle_up";
    static constexpr const char* BALLOON_IDLE_DOWN_ANIM = "idle_down";
    static constexpr const char* BALLOON_UP_ANIM = "up";
    static constexpr const char* BALLOON_DOWN_ANIM = "down";
    static constexpr const char* BALLOON_GIFT_START_ANIM = "gift1";
    static constexpr const char* BALLOON_GIFT_END_ANIM = "gift2";
    // Over everything while it flies.
    static constexpr int FLIGHT_SORTING_RAISE = 10;
    static constexpr float SPEED = 80.0f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float CAMERA_SECONDS = 1.0f;
    static constexpr float CAMERA_PAUSE_SECONDS = 0.5f;
    static constexpr float ROCKET_INTERVAL_SECONDS = 0.2f;
    static constexpr float OPEN_CLOUDS_WAIT_SECONDS = 2.0f;
    // The flood for the road cell nearest to the player goes no further out.
    static constexpr int ROAD_SEARCH_RINGS = 100;
    static constexpr IsoCell NO_LANDING_OFFSET{5, 5};
    // The camera's shake when a rocket lands: made with the start values, run with the others.
    static constexpr float SHAKE_START_SIZE = 1.0f;
    static constexpr float SHAKE_START_SECONDS = 1.0f;
    static constexpr int SHAKE_START_COUNT = 10;
    static constexpr float SHAKE_SECONDS = 0.2f;
    static constexpr int SHAKE_COUNT = 2;
    static constexpr float SHAKE_SIZE = 5.0f;
    static constexpr float BIG_SHAKE_SIZE = 8.0f;
    // The flights start and end this many rows above the player, up to half this spread to either side.
    static constexpr int START_ROWS_ABOVE = 30;
    static constexpr int START_SPREAD = 20;

    void Create() override;
    void Destroy() override;

    // Keeps a copy of the bomb (a server answer replaces the balloon's bombs
    // while the blast runs) and recomputes the blast's reach for its force, unseen.
    void SetBomb(const UserBalloonBomb* bomb);
    const UserBalloonBomb* Bomb() const { return _bomb ? &*_bomb : nullptr; }

    // Resolves once landed.
    engine::Promise<void> BalloonIn();
    // Resolves once faded away; it releases the map's balloon lock.
    engine::Promise<void> BalloonOut();
    void AddAlarm(std::function<void()> onClick);
    void RemoveAlarm();

    engine::Promise<void> BlowAll() override;
    void SendRequest(const AdOptions* adOptions) override;
    engine::Promise<void> OpenClouds() override;
    engine::Promise<void> DropResult() override;
    engine::Promise<void> ExplodeAnim() override;
    BlowedUpObjects GetBlowedUpObjects(int force) override;
    using StoryObjectDynamiteComponent::GetBlowedUpObjects;

    // One rocket from the balloon to the cell, done once it lands (its explosion
    // goes on); done at once without the balloon or a bomb.
    engine::Promise<void> DropFirework(IsoCell cell);

    // A free cell near the player, or the player's cell plus NO_LANDING_OFFSET.
    IsoCell GetLandingCell() const;
    // Beyond the top of the map, above the player.
    IsoCell GetStartCell() const;
    IsoCell GetNearestRoadToPlayer() const;
    // The road from the nearest road cell to the current quest's target; that road cell alone without one.
    std::vector<IsoCell> GetBlastPath() const;
    // The blown-up objects, nearest to the balloon first, in the order their rockets go.
    BlowedUpObjects RocketOrder() const;

    // The bubble over the balloon.
    engine::GameObject* alarmPanel() const { return _alarmPanel.Get(); }
    UserMapBalloonComponent* UserBalloon() const;

private:
    IsoCell PlayerCell() const;
    void SetFlightSorting(bool raised);
    void PlayOnce(const char* anim);
    void SetIdle(const char* anim);
    void SetLocked(bool locked);
    engine::Promise<void> FlyTo(IsoCell cell);
    void FadeTo(float alpha);
    void OnAlarmArrived(const engine::Handle<engine::GameObject>& bubble, bool freeBomb, std::function<void()> onClick);
    static void ShowBombIcon(engine::GameObject& bubble, bool byAdvert);
    // What the bubble shows for a bomb whose picture has no art.
    static engine::Sprite BombStandIn(bool byAdvert);

    MapRoadsComponent* _roadComponent = nullptr;
    std::optional<UserBalloonBomb> _bomb;
    // Taken with the bomb: the balloon's last bomb shakes the camera harder.
    bool _bigBomb = false;
    engine::Handle<engine::GameObject> _alarmPanel;
    engine::Disposable _alarmTap;
    bool _alarmSpawning = false;
};
