#pragma once
// The workshop event's introduction on the home farm, once the player's level
// allows story islands: between cinema bars a balloon sets down beside the
// workshop, which comes into view, then the workshop window opens with the
// master's introduction. The step 1 is stored as the window opens.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class MapObjectStoryOfferWorkshop;
class MapObjectStoryOfferWorkshopBaloon;
class UserStoryOfferMeta1;

class Meta1Tutor : public AbstractTutor {
public:
    static constexpr const char* KEY = "meta1_before_tutor";
    static constexpr const char* WORKSHOP_MASTER_ICON = "master_portrait_2_joy";
    static constexpr const char* WORKSHOP_MASTER_NAME = "meta1_master_name";
    static constexpr float CAMERA_SECONDS = 1.0f;
    static constexpr float WINDOW_LOCK_SECONDS = 0.5f;

    // Ends at once when another one runs, or off the player's farm, or without the workshop offer.
    Meta1Tutor();
    ~Meta1Tutor() override;
    std::string ToString() const override { return "Meta1Tutor"; }

    void Start() override;
    static void SaveTutorStep(int step);
    // Resolved once the player's level reaches the story islands' level.
    engine::Promise<void> LevelUpPromise();
    engine::Promise<void> StartOfferAnim();
    // The introduction has no lines of its own.
    static engine::Promise<void> RunStartDialogues() { return engine::Promise<void>::Resolved(); }
    engine::Promise<void> TutorStart();
    engine::Promise<void> TutorWindow();

    // Held weakly: the offer keeps this tutorial.
    std::weak_ptr<UserStoryOfferMeta1> Offer;
    engine::Handle<MapObjectStoryOfferWorkshop> mapObjectOffer;

private:
    engine::Promise<void> PlayBalloonAndWorkshop(MapObjectStoryOfferWorkshopBaloon& balloon);
    // The balloon leaves and the workshop shows, whether the scene ended or failed midway.
    void EndOfferAnim();

    engine::Handle<MapObjectStoryOfferWorkshopBaloon> _balloon;
    engine::Disposable _levelUp;
    AliveGuard _alive;
};
