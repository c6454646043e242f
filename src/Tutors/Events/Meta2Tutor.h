#pragma once
// The zoo event's tutorial, in four parts each played once and in order: the
// start on the home farm when the event's building arrives, the line on the
// first key found, the zoo's lines once an aviary of the event is unlocked,
// and the closing lines once every task is complete. The step reached is kept
// under the key; the zoo and closing parts run on the same object later.

#include "Tutors/Events/MetaEventTutor.h"

#include <memory>
#include <string>
#include <string_view>

class MapObjectAviary;
class MapObjectStoryOfferZoo;
class MapZoo;
class UserStoryOfferMeta2;

class Meta2Tutor : public MetaEventTutor {
public:
    static constexpr std::string_view KEY = "meta2_tutor";
    static constexpr const char* ZOOKEEPER = "zookeeper";
    static constexpr const char* ARRIVAL_ANIM = "arrival";
    static constexpr const char* EMO_NORMAL = "neutral";
    static constexpr const char* EMO_JOY = "joy";
    static constexpr const char* EMO_SAD = "sadness";
    static constexpr const char* EMO_PENSIVE = "pensive";
    static constexpr float CAMERA_SECONDS = 0.3f;
    static constexpr float WINDOW_LOCK_SECONDS = 0.5f;

    // Takes the zoo offer and preloads the portraits on the player's farm,
    // unless another one runs; never starts itself.
    Meta2Tutor();
    std::string ToString() const override { return "Meta2Tutor"; }

    void Start() override;
    engine::Promise<void> TutorStart();
    engine::Promise<void> ShowStartOfferAnim();
    engine::Promise<void> TutorWindow();
    engine::Promise<void> TutorWindowFirstOpened();
    // At most step 1: stores 2 and shows the line.
    engine::Promise<void> TutorWindowFirstKeyFinded();
    // On the zoo map: the camera to the aviary of the last task reached, and at
    // step 2 with an aviary unlocked the zoo's lines and the way to the story map.
    void TutorZoo();
    // At step 3 with every task complete: the closing lines.
    engine::Promise<void> TutorFinal();

    // Held weakly: the offer keeps this tutorial.
    std::weak_ptr<UserStoryOfferMeta2> offer;
    engine::Handle<MapObjectStoryOfferZoo> mapObjectOffer;

private:
    // The aviary of the last task of the offer that is complete or active; none without one.
    static MapObjectAviary* ChosenAviary(const MapZoo& zoo, const UserStoryOfferMeta2& zooOffer);
};
