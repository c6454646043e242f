#pragma once
// The fourth meta event's opening: between cinema bars the camera flies to the
// sport camp, the coach and the player talk, and a hand points at the sport
// camp while every other map object ignores taps; the tap on it moves the
// event on to its first task's intro. It starts itself when it is due.

#include "Map/MapEvents.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <memory>
#include <string>

class MapObjectStoryOfferSportCamp;
class UserStoryOfferTortoise;


class Meta4StartTutor : public AbstractTutor {
public:
    static constexpr const char* TUTOR_KEY = "meta4_tutor";
    static constexpr const char* WORKSHOP_MASTER_ICON = "trainer_bike_joy";
    static constexpr const char* WORKSHOP_MASTER_NAME = "meta4_coach_name";
    static constexpr const char* LOCK_KEY = "Meta4StartTutor";
    static constexpr const char* HUD_KEY = "def";
    static constexpr float CAMERA_SECONDS = 1.0f;

    Meta4StartTutor();
    ~Meta4StartTutor() override;
    std::string ToString() const override { return "Meta4StartTutor"; }

    void Start() override;
    // The event is past its first state.
    bool wasStartTutor() const;
    // Moves the event on to its first task's intro, sent at once.
    static void SaveTutorStep();
    // Resolved when the phrase is dismissed, rejected when none can show.
    static engine::Promise<void> ShowDialogue(const std::string& textKey, bool leftSays);
    static engine::Promise<void> RunDialogues();
    void OnMapObjectStoryOfferSportCampCreated(const MapEvents::StoryOfferObjectCreated& event);

    // Held weakly: the offer keeps this tutorial.
    std::weak_ptr<UserStoryOfferTortoise> userStoryOfferTortoise;
    // Resolved once done or not needed, rejected when it cannot run, pending for a duplicate.
    engine::Promise<void> TutorPromise;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Abort();
    engine::Promise<void> RunTutor();
    engine::Promise<void> PointAtSportCamp(MapObjectStoryOfferSportCamp& sportCamp);
    void OnSportCampClick();
    // Gives back the input, the map's taps, the HUD and the screen after a run that stopped midway.
    void Restore();

    bool _listening = false;
    bool _hudHidden = false;
    engine::Disposable _click;
    AliveGuard _alive;
};
