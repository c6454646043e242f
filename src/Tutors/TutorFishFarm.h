#pragma once
// The fish storage tutorial, in two steps: first the player is shown the
// storage to build (until its purchase window opens), then, once it stands
// upgraded, its fish slots (until a map-object panel opens). Each step saves
// its own key, so an interrupted tutorial resumes at the step it left.

#include "IsoEngine/IsoCell.h"
#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class MapObjectFishStorage;
class TutorHand;

class TutorFishFarm : public ITutor {
public:
    static constexpr const char* STEP_1_KEY = "fish_storage_tutor";
    static constexpr const char* STEP_2_KEY = "fish_storage_tutor_2";
    static constexpr IsoCell PLAYER_OFFSET{-2, -6};
    static constexpr float LOOK_X = 1.3f;
    static constexpr float LOOK_Y = 0.8f;
    static constexpr float HAND_SHIFT = -1.1f;
    // A container showing more slots than this needs no tutorial.
    static constexpr int SHOWN_SLOTS = 2;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorFishFarm"; }

    void StartStep1();
    void StartStep2();

private:
    static MapObjectFishStorage* FindStorage();
    static int LevelOf(const MapObjectFishStorage& storage);
    void Decide();
    void OnMapObjectUpdate(const MapEvents::UserMapObjectUpdate& update);
    void OnWindowOpen(const AbstractWindow* window);
    void OnPanelOpen();
    void StandByStorage(const char* anim);
    void OnBubbleClosed();
    void PointAtStorage(bool shifted);
    void ListenToUpdates();
    void StopListeningToUpdates();
    void CloseHand();
    void End();

    TutorThought _thoughts;
    engine::Handle<TutorHand> _hand;
    bool _listensToUpdates = false;
    bool _ended = false;
    engine::Disposable _onOpenWindow;
    engine::Disposable _onPanelOpen;
    AliveGuard _alive;
};
