/*
 * Leads the player through the zoo offer in stages that are kept as a stored step: 1 when the
 * window first opens, 2 at the first key, 3 after the zoo phrases, 4 after the final ones. Start
 * runs the farm scene up to the window, while TutorWindowFirstKeyFinded, TutorZoo and TutorFinal
 * are separate entries that check the step before they act. The offer and the building are looked
 * up again at each stage. Guarded wraps the continuations, which run after waits.
 */
#include "Tutors/Events/Meta2Tutor.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectAviary.h"
#include "Map/MapObjects/MapObjectStoryOfferZoo.h"
#include "Map/MapZoo.h"
#include "Static/Zoo/ZooAnimalType.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta2Task.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include <algorithm>

namespace {

using ZooPhrase = MetaEventTutor::Phrase;

constexpr bool ZOOKEEPER_SPEAKS = MetaEventTutor::CHARACTER;
constexpr bool PLAYER_SPEAKS = MetaEventTutor::PLAYER;

const std::vector<ZooPhrase> START_PHRASES{
    {"meta2_tutor_start_1", Meta2Tutor::EMO_JOY, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_start_2", Meta2Tutor::EMO_JOY, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_start_3", Meta2Tutor::EMO_NORMAL, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_start_4", Meta2Tutor::EMO_NORMAL, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_start_5", Meta2Tutor::EMO_NORMAL, PLAYER_SPEAKS},
};
const std::vector<ZooPhrase> ZOO_PHRASES{
    {"meta2_tutor_zoo_1", Meta2Tutor::EMO_NORMAL, PLAYER_SPEAKS},
    {"meta2_tutor_zoo_2", Meta2Tutor::EMO_PENSIVE, ZOOKEEPER_SPEAKS},
};
const std::vector<ZooPhrase> FINAL_PHRASES{
    {"meta2_tutor_end_1", Meta2Tutor::EMO_JOY, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_end_2", Meta2Tutor::EMO_JOY, PLAYER_SPEAKS},
    {"meta2_tutor_end_3", Meta2Tutor::EMO_NORMAL, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_end_4", Meta2Tutor::EMO_NORMAL, ZOOKEEPER_SPEAKS},
    {"meta2_tutor_end_5", Meta2Tutor::EMO_NORMAL, PLAYER_SPEAKS},
};

// A home map may hold the building of another story offer; the cast then fails and the result is
// null, as it is on other maps.
MapObjectStoryOfferZoo* ZooBuilding()
{
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    return home != nullptr ? dynamic_cast<MapObjectStoryOfferZoo*>(home->GetStoryOfferMapObject()) : nullptr;
}

const UserStoryOfferMeta2Task* AsZooTask(const std::shared_ptr<UserStoryOfferAbstractTask>& task)
{
    return dynamic_cast<const UserStoryOfferMeta2Task*>(task.get());
}

} // namespace

Meta2Tutor::Meta2Tutor() : MetaEventTutor(std::string(KEY), ZOOKEEPER)
{
    const MapBase* map = Game::Map();
    if (IsAlreadyActive() || Game::User == nullptr || map == nullptr || !map->IsFarm()) {
        // Leaving here keeps offer empty, and TutorZoo and TutorFinal do nothing with an empty
        // offer. Start looks it up again and can still fill it.
        return;
    }
    offer = OffersController::GetStoryOfferMeta2();
    AssetsPreload({EMO_NORMAL, EMO_JOY, EMO_SAD, EMO_PENSIVE});
}

void Meta2Tutor::Start()
{
    AbstractTutor::Start();
    const auto zooOffer = OffersController::GetStoryOfferMeta2();
    if (zooOffer == nullptr) {
        return;
    }
    offer = zooOffer;
    zooOffer->PromiseAdd.Then(Guarded([] { return Utils::NextFrame(); }))
        .Then(Guarded([this] {
            MapObjectStoryOfferZoo* building = ZooBuilding();
            if (building == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            mapObjectOffer = building;
            // The building stays unseen until ShowStartOfferAnim has brought the camera to it.
            building->SetAlpha(0.0f);
            WhenWindowsDone(Guarded([this] { return TutorStart(); }));
            return engine::Promise<void>::Resolved();
        }))
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> Meta2Tutor::TutorStart()
{
    // Strictly one after another: arrival, phrases, window. A rejected arrival skips both of the
    // others, and input is unlocked before the first phrase.
    return RunCutScene(Guarded([this] {
        return ShowStartOfferAnim()
            .Then(Guarded([this] {
                LockInput(false);
                return PlayPhrases(START_PHRASES);
            }))
            .Then(Guarded([this] { return TutorWindow(); }));
    }));
}

engine::Promise<void> Meta2Tutor::ShowStartOfferAnim()
{
    MapObjectStoryOfferZoo* building = mapObjectOffer.Get();
    const MapBase* map = Game::Map();
    if (building == nullptr || map == nullptr) {
        // Without a building or a map there is nothing to introduce, so the scene is rejected. A
        // map without a view port just skips the camera move.
        return engine::Promise<void>::Rejected();
    }
    const engine::Promise<void> moved
        = map->ViewPort ? map->ViewPort->ZoomAndMoveTo(building, {}, CAMERA_SECONDS) : engine::Promise<void>::Resolved();
    return moved.Then(Guarded([this] {
        MapObjectStoryOfferZoo* shown = mapObjectOffer.Get();
        if (shown == nullptr) {
            return engine::Promise<void>::Rejected();
        }
        shown->SetAlpha(1.0f);
        AbstractAnimationController* animation = shown->AnimationController.Get();
        // A missing controller or arrival clip is no failure: the building is already visible, and
        // the phrases follow at once.
        if (animation == nullptr || !animation->HasAnimation(ARRIVAL_ANIM)) {
            return engine::Promise<void>::Resolved();
        }
        return animation->Play(ARRIVAL_ANIM).Then(Guarded([this] {
            if (MapObjectStoryOfferZoo* arrived = mapObjectOffer.Get()) {
                arrived->RunDefaultAnimation();
            }
            return engine::Promise<void>::Resolved();
        }));
    }));
}

engine::Promise<void> Meta2Tutor::TutorWindow()
{
    LockInput(true);
    // Kept as a handle across the wait, the frame and the dialogue, as the window may be closed
    // during any of them. The last two steps then count as done, which lets the cut scene finish.
    const engine::Handle<StoryOfferMeta2Window> window(StoryOfferMeta2Window::Of(false));
    return Utils::Wait(WINDOW_LOCK_SECONDS)
        .Then(Guarded([this] {
            LockInput(false);
            return Meta2FrameTutor::Of();
        }))
        .Then(Guarded([this] { return TutorWindowFirstOpened(); }))
        .Then(Guarded([window] {
            StoryOfferMeta2Window* shown = window.Get();
            return shown != nullptr ? shown->MoveToNext() : engine::Promise<void>::Resolved();
        }))
        .Then(Guarded([window] {
            const StoryOfferMeta2Window* shown = window.Get();
            return shown != nullptr ? shown->ClosePromise() : engine::Promise<void>::Resolved();
        }));
}

engine::Promise<void> Meta2Tutor::TutorWindowFirstOpened()
{
    // Stored before the line is shown, so breaking off the dialogue does not bring the step back.
    SaveTutorStep(1);
    return ShowDialogue("meta2_tutor_window_1", false, EMO_JOY, false);
}

engine::Promise<void> Meta2Tutor::TutorWindowFirstKeyFinded()
{
    // Makes the line appear once: at step 1 the call stores 2 and speaks, and a second call finds
    // 2 and resolves at once. Steps 3 and 4 are left untouched as well.
    if (GetTutorStep() > 1) {
        return engine::Promise<void>::Resolved();
    }
    SaveTutorStep(2);
    return ShowDialogue("meta2_tutor_window_2", false, EMO_JOY, false);
}

// Picks the complete or active task with the highest Id, then the first aviary on the map with
// that task's animal type. With task 1 complete, task 2 active and task 3 neither, task 2 is
// chosen. Null when no task qualifies or no aviary matches.
MapObjectAviary* Meta2Tutor::ChosenAviary(const MapZoo& zoo, const UserStoryOfferMeta2& zooOffer)
{
    const UserStoryOfferMeta2Task* chosen = nullptr;
    for (const auto& task : zooOffer.Tasks) {
        const UserStoryOfferMeta2Task* zooTask = AsZooTask(task);
        if (zooTask != nullptr && (zooTask->IsComplete() || zooTask->IsActive())
            && (chosen == nullptr || zooTask->Id > chosen->Id)) {
            chosen = zooTask;
        }
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    for (MapObject* object : zoo.MapObjects()) {
        auto* aviary = dynamic_cast<MapObjectAviary*>(object);
        if (aviary != nullptr && aviary->zooAnimalType != nullptr && aviary->zooAnimalType->Id == chosen->AnimalTypeId) {
            return aviary;
        }
    }
    return nullptr;
}

void Meta2Tutor::TutorZoo()
{
    auto* zoo = dynamic_cast<MapZoo*>(Game::Map());
    const auto zooOffer = offer.lock();
    // An empty task list ends here too, since none_of is true for an empty range.
    if (zoo == nullptr || zooOffer == nullptr
        || std::none_of(zooOffer->Tasks.begin(), zooOffer->Tasks.end(), [](const auto& task) { return task->IsComplete(); })) {
        return;
    }
    MapObjectAviary* aviary = ChosenAviary(*zoo, *zooOffer);
    // The camera moves whenever a task is complete, whatever the step; the conditions for the
    // phrases come after it.
    if (aviary != nullptr && zoo->ViewPort) {
        zoo->ViewPort->ZoomAndMoveTo(aviary, {}, CAMERA_SECONDS).Done();
    }
    const bool anyUnlocked = std::any_of(zooOffer->Tasks.begin(), zooOffer->Tasks.end(), [](const auto& task) {
        const UserStoryOfferMeta2Task* zooTask = AsZooTask(task);
        return zooTask != nullptr && zooTask->IsAviaryUnlocked();
    });
    if (GetTutorStep() != 2 || !anyUnlocked) {
        return;
    }
    // May be empty, since ChosenAviary can return null; the phrases play all the same.
    const engine::Handle<MapObject> held(aviary);
    PlayPhrases(ZOO_PHRASES)
        .Then(Guarded([this, held] {
            // Here the step is stored after the phrases, so a visit that breaks off leaves it at 2
            // and they can play again.
            SaveTutorStep(3);
            const auto* unlocked = dynamic_cast<const MapObjectAviary*>(held.Get());
            auto* shownZoo = dynamic_cast<MapZoo*>(Game::Map());
            // The earlier test accepts an unlocked aviary of any task, this one looks at the
            // chosen aviary alone. If task 1 is unlocked but task 2 is chosen and still locked,
            // the phrases play and OnDepart is not called.
            if (unlocked != nullptr && unlocked->State == MapObjectAviary::STATE_UNLOCKED && shownZoo != nullptr) {
                shownZoo->OnDepart().Catch([](const std::exception_ptr&) {});
            }
            Dispose(false);
            return engine::Promise<void>::Resolved();
        }))
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> Meta2Tutor::TutorFinal()
{
    const auto zooOffer = offer.lock();
    // Resolving instead of rejecting tells the caller that there is nothing to play here. Step 3
    // means the zoo phrases have been heard, and step 4 shuts this out for good.
    if (GetTutorStep() != 3 || zooOffer == nullptr || !zooOffer->IsAllComplete()) {
        return engine::Promise<void>::Resolved();
    }
    return Utils::NextFrame()
        .Then(Guarded([this] { return PlayPhrases(FINAL_PHRASES); }))
        .Then(Guarded([this] {
            // Stored once the last phrase is over; until then the step stays at 3 and the ending
            // can be played anew.
            SaveTutorStep(4);
            Dispose(false);
            return engine::Promise<void>::Resolved();
        }));
}
