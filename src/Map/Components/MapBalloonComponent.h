#pragma once
// Turns a story island's balloon record into a scene: some seconds after the
// map loads, and again whenever the last balloon has gone, a due balloon flies
// in near the player; a tap opens its window, whose bombs blow one at a time
// (after an advert when one pays), and closing the window sends it away,
// cancelling it for good while bombs remain.

#include "Map/Components/MapAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class MapObject;
class MapObjectBalloonComponent;
class UserMapBalloonComponent;
class UserStory;
struct UserBalloonBomb;

class MapBalloonComponent : public MapAbstractComponent {
public:
    static constexpr const char* BLOW_BALLOON_LOCK = "MapBalloonComponent";
    static constexpr const char* SHOW_ADVERT_LOCK = "MapBalloonComponent_adv";
    static constexpr const char* HUD_KEY = "def";
    // The first arrival comes this many seconds after the map, at the earliest and before the latest.
    static constexpr int ARRIVE_DELAY_MIN = 10;
    static constexpr int ARRIVE_DELAY_END = 30;
    static constexpr float CAMERA_SECONDS = 0.5f;

    // A component dropped without its Destroy must not be called again.
    ~MapBalloonComponent() override { _timer.Dispose(); }

    void Create() override;
    void Destroy() override;
    void OnTimer();

    void BalloonIn();
    // Resolves once the balloon's art has loaded.
    engine::Promise<void> CreateBalloon();
    // Resolves once no cut scene runs and no window is open.
    engine::Promise<void> WaitForAvailable() const;
    void OnClickBalloon();
    engine::Promise<void> BalloonExplosion(UserBalloonBomb& bomb, bool byAd);
    void BalloonOut();
    void RemoveBalloon();

    UserMapBalloonComponent* UserBalloon() const;
    ::UserStory* UserStory() const;
    int BalloonArriveDelay() const { return _balloonArriveDelay; }
    ::MapObject* Balloon() const { return _balloon.Get(); }
    // Asked of the balloon object each time, so a balloon gone with its map is never reached.
    MapObjectBalloonComponent* BalloonComponent() const;

private:
    bool CanArrive() const;
    // The arrival from its flight in: waiting, the alarm and the camera.
    engine::Promise<void> ArriveWhenAvailable();

    int _balloonArriveDelay = 0;
    engine::Handle<::MapObject> _balloon;
    engine::Disposable _timer;
    engine::Disposable _balloonClick;
    AliveGuard _alive;
};
