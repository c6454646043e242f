#pragma once
// A guest of the party walking the party island in its clothes: it runs its
// idle script, shows its wish as a bubble, answers a completed task with a
// happy face (and leaves once all its tasks are done) and leaves sadly when the
// party moves past it as its main guest. An arriving guest fades in at the
// island's entrance; a guest rebuilt with the map stands where it is.

#include "Events/PartyEvents.h"
#include "IsoEngine/IsoCell.h"
#include "Map/MapObjects/MapObjectLocation.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"

#include <memory>

class GuestTask;
class MapObjectClothesComponent;
class MapObjectPartyGuestBubbleComponent;
class PartyGuest;
class PartyProgressBar;
class UserMap;

class MapObjectPartyGuest : public MapObjectLocation {
public:
    static constexpr int GUEST_MODEL_ID = -1;
    static constexpr const char* ENTER_OBJECT = "island_party_enter";
    static constexpr const char* EXIT_OBJECT = "island_party_exit";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float CAMERA_SECONDS = 1.0f;
    static constexpr float ZOOM_BACK_DELAY = 1.0f;
    static constexpr const char* STAR_ASSET = "Entities/party/PartyStar";
    // The stars start this far above the guest.
    static constexpr float STAR_RISE = 0.5f;

    // None once the guest has finished or lost its tasks: it only leaves then.
    std::shared_ptr<const ::PartyGuest> PartyGuest;
    // The task completed last.
    std::shared_ptr<const GuestTask> Task;
    // A script holds the guest; nothing else may change its script play or open its first bubble.
    bool IsScriptLocked = false;

    bool NeedTileCheck() const override { return false; }
    bool CanMoveThrow() const override { return false; }

    bool IsFirstInit() const { return _isFirstInit; }
    MapObjectPartyGuestBubbleComponent* BubbleComp() const;
    MapObjectClothesComponent* ClothesComp() const;
    ::UserMap* UserMap() const;

    // Builds the guest; an arriving one (isFirstInit) also plays its arrival.
    void Init(std::shared_ptr<const ::PartyGuest> partyGuest, bool isFirstInit);
    using MapObjectLocation::Init;
    void SetScriptPlay(bool value);
    void LockScripts(bool value) { IsScriptLocked = value; }
    // The entrance object's cell, else the location's start cell, else the map's centre.
    void SetStartPosition();
    void CompleteTask(bool isAllCompleted);
    void CancelTasks();
    // Walks to the exit, fades out and goes; without an exit or a walk it fades out where it stands.
    void PlayEndAnimation();
    // Resolved when the fade has ended or was killed.
    engine::Promise<void> DoAlpha(float value, float time);
    void PlayStartAnimations();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Spawn(bool isFirstInit);
    void AddComponents();
    void OnTaskCompleted(const PartyEvents::TaskCompleted& event);
    void OnStageChanged(const PartyEvents::StageChanged& event);
    void FadeOutAndRemove();
    // One star per star of the task flies to the bar, each counted there as it lands.
    void DropStars(const engine::Handle<PartyProgressBar>& bar);
    void ZoomBack(float zoom);
    // The next guest that needs the player: one showing a bubble, else one whose task can be completed.
    MapObjectPartyGuest* NextGuestToShow() const;
    engine::Promise<void> WhenAllWindowsClosed() const;

    bool _isFirstInit = false;
    bool _listening = false;
    engine::Tween _alphaTween;
    AliveGuard _alive;
};
