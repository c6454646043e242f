#pragma once
// The workshop event's end on the zoo map, once every workshop task is
// complete: the offer's end is sent, the camera flies to the lemur aviary while
// the player speaks two lines to the master, and once that aviary can be
// unlocked a finger points at it. The HUD stays hidden meanwhile.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class MapObjectAviary;
class UserStoryOfferMeta1;

class Meta1EndZooTutor : public AbstractTutor {
public:
    static constexpr const char* TUTOR_KEY = "meta1_end_zoo_tutor";
    static constexpr const char* WORKSHOP_MASTER_ICON = "master_portrait_2_joy";
    static constexpr const char* WORKSHOP_MASTER_NAME = "meta1_master_name";
    static constexpr const char* ZOO_LEMUR_MODELID = "zoo_lemur_aviary";
    static constexpr const char* AVIARY_UNLOCK_KEY = "zoo_a_t";
    static constexpr const char* LOCK_KEY = "Meta1EndZooTutor 1";
    static constexpr const char* HUD_KEY = "def";
    static constexpr float START_WAIT_SECONDS = 1.0f;
    static constexpr float FAR_CAMERA_SECONDS = 1.5f;
    static constexpr float FAR_CAMERA_ZOOM_OUT = 1.5f;
    static constexpr float NEAR_CAMERA_SECONDS = 0.3f;
    static constexpr float FINGER_SCALE = 1.5f;
    static constexpr float FINGER_RAISE = 0.1f;

    // Starts itself on the zoo map while the end is due.
    Meta1EndZooTutor();
    ~Meta1EndZooTutor() override;
    std::string ToString() const override { return "Meta1EndZooTutor"; }

    void Start() override;
    // The player speaks to the master; resolved when the phrase is dismissed.
    static engine::Promise<void> RunPersDialogue(const std::string& textKey);

    std::weak_ptr<UserStoryOfferMeta1> Offer;
    // Resolved once done or not needed, rejected when it cannot run, pending for a duplicate.
    engine::Promise<void> TutorPromise;

private:
    void Fail();
    engine::Promise<void> RunEnd();
    engine::Promise<void> SendEnd() const;
    engine::Promise<void> MoveCameraFar() const;
    void OnRunEnded();
    void OnAviaryState(int state);
    void ShowFinger(MapObjectAviary& aviary);
    void Finish();

    engine::Handle<MapObjectAviary> _aviary;
    engine::Disposable _aviaryState;
    bool _runEnded = false;
    bool _finished = false;
    AliveGuard _alive;
};
