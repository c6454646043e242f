#pragma once
// Helps a player who stops doing anything. While the player is a beginner on
// the home farm, or stands on one of the first story islands, it counts the
// seconds since the last touch of the map and then points a hand at the most
// useful thing to do next; on the home farm with no tutorial running it lets
// the server's window queue show its idle windows instead.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

class BasicButton;
class MapBase;
class MapObject;
class MapObjectStory;
class TutorHand;
class UserMap;

namespace engine {
class Transform;
} // namespace engine

class IdleController {
public:
    static constexpr const char* TAG = "[IdleController]";
    // The tapping interval of every hand this controller shows.
    static constexpr float HAND_TIMER = 4.0f;
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr float CAMERA_TIME = 0.25f;

    enum class HandType {
        None,
        Quests,
        Car,
        Train,
        PersOrder,
        Field,
        Production,
        Cote,
        Home,
        Energy,
        RemoveObject,
        OpenEnergyChest,
        ProductionStart,
        FieldStart,
        CoteStart,
        CarSend,
        RemoveMapObject,
    };
    static std::string HandTypeName(HandType type);

    virtual ~IdleController();

    // Starts listening when any help is needed now; otherwise stays inert until the game reloads.
    virtual void OnLoad();
    // Closes the hand (without its clean-up), removes every listener and stops the clock.
    virtual void Free();

    // --- Conditions on the current map
    static int IDLE_TIME();
    static bool NeedFarmIdleHelp();
    static bool NeedIslandIdleHelp();
    static bool NeedFarmIdleWindow();
    static bool NeedAnyHelp() { return NeedFarmIdleHelp() || NeedIslandIdleHelp() || NeedFarmIdleWindow(); }

    // The obstacle on the island's roads worth clearing now, or none.
    static MapObjectStory* GetRoadMapObjectToRemove();

    bool IsTimerRunning() const { return _timer.has_value(); }
    TutorHand* CurrentHand() const { return _tutorHand.Get(); }

private:
    // --- The idle clock (IdleController.cpp)
    void OnMapLoad();
    void OnMapUnload();
    void AddMapListeners();
    void RemoveMapListeners();
    void TryStartTimer();
    void StartTimer();
    void StopTimer();
    void OnTick();
    void OnActivity();
    void OnFocus();
    void OnUnFocus();

    // --- The hints (IdleController.Hints.cpp)
    void OnIdle();
    void RemoveHand();
    void OnFarmIdle();
    void OnWindowQueueIdle();
    void OnIslandIdle();
    // The first of the farm candidates in their order that exists.
    void ShowFarmCandidate(MapBase& map);
    void ShowQuestsHint();
    bool TryShowEnergyChest(MapBase& map);
    void ShowRemoveObjectHint(MapObjectStory& story, HandType type);
    // Camera, content, one frame, then the hand; each step stops once the map or object is gone.
    void ShowMapObjectHint(MapObject* object, HandType type, float offsetX, float offsetY,
        std::function<void(TutorHand&, MapObject&)> onHand = {});
    // A hand on a HUD element, turned by `turn` degrees; a tap on `removedByTap` removes it.
    void ShowButtonHint(engine::Transform* target, BasicButton* removedByTap, HandType type, float turn = 0.0f);
    void KeepHand(TutorHand& hand, HandType type);

    double _lastActionTime = 0.0;
    std::optional<engine::Disposable> _timer;
    bool _mapLoaded = false;
    engine::Handle<TutorHand> _tutorHand;
    std::function<void()> _freeCallback;

    engine::CompositeDisposable _lastingListeners;
    engine::CompositeDisposable _mapListeners;
    AliveGuard _alive;
};
