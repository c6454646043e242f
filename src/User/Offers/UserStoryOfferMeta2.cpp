/*
 * Merges server records into the zoo offer's tasks and plays its scenes as maps load. Creating the
 * home building makes the tutor and resolves TutorCreatePromise, which OnMapLoaded gives to the
 * map scene along with PlayTaskEnd. That chain ends the active task, animates the window and, once
 * every task is complete, goes on to PlayFinal, which ends the offer. The callbacks in these
 * chains hold the offer weakly and the window through a handle, so each step looks them up again
 * and resolves or does nothing if they are gone.
 */
#include "User/Offers/UserStoryOfferMeta2.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectAcademy.h"
#include "Map/MapObjects/MapObjectStoryOfferZoo.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZoo.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "Tutors/Events/Meta2Tutor.h"
#include "Tutors/TutorAcademy.h"
#include "UI/HUD/Offers/OfferIconMeta2.h"
#include "UI/Screens/StoryOffers/Meta2AcademyOpeningWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"
#include "User/Map/UserMap.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// A missing user or missing settings also reads as 0, the value of a tutorial not yet begun. That
// is why NeedTutor checks the settings itself before comparing with 0, while OnMapLoaded can treat
// both cases alike.
int ZooTutorStep()
{
    return Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->ZooTutorStep() : 0;
}

// Below 1, WasAcademyTutor leads to the academy's tutorial; otherwise the building on the current
// map is clicked as if by the player. Without a map or an academy on it, nothing opens.
void OpenAcademy()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->WasAcademyTutor() < 1) {
        std::make_shared<TutorAcademy>()->Start();
        return;
    }
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return;
    }
    if (auto* academy = map->GetByType<MapObjectAcademy>()) {
        academy->OnClick();
    }
}

} // namespace

engine::Promise<OfferIcon*> UserStoryOfferMeta2::GetIcon()
{
    return UserOffer::GetIcon<OfferIconMeta2>();
}

void UserStoryOfferMeta2::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferZoo>(data);
    // Records may be partial: a field that is absent leaves the stored value as it was, here and
    // for each task below.
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (record.Tasks) {
        for (const auto& [id, entry] : *record.Tasks) {
            auto& task = FindOrAddTask<UserStoryOfferMeta2Task>(id, *this);
            if (entry.EntityId && Game::Static != nullptr && Game::Static->Entities != nullptr) {
                task.RewardEntity = Game::Static->Entities->Get(*entry.EntityId);
            }
            if (entry.InItems) {
                task.NeedItems = entry.InItems;
            }
            task.IslandId = entry.Island.value_or(task.IslandId);
            if (entry.Data && entry.Data->AnimalTypeId) {
                task.AnimalTypeId = *entry.Data->AnimalTypeId;
            }
            // Status is a plain string, so empty stands for "not sent"; a record cannot reset a
            // task's status to empty.
            if (!entry.Status.empty()) {
                task.Status = entry.Status;
            }
            if (entry.Reward) {
                task.Reward = entry.Reward;
            }
        }
        // Runs after the whole loop, because one record may complete one task and open another. A
        // record without tasks leaves the current task alone.
        RecomputeCurTask();
    }
    if (EventController::Instance() != nullptr) {
        // Raised last, so listeners that read the offer see the merged tasks and the new current
        // task. It is also raised for a record without tasks, but not for data that is no object.
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserStoryOfferMeta2>(this));
    }
}

void UserStoryOfferMeta2::RecomputeCurTask()
{
    _curTask = nullptr;
    for (const auto& task : Tasks) {
        // Comparing ids makes the list order irrelevant: with open tasks 4, 2, 3 the scan takes 4,
        // replaces it with 2 and keeps 2 when it meets 3. With no open task the result stays null.
        if (!task->IsComplete() && (_curTask == nullptr || task->Id < _curTask->Id)) {
            _curTask = task;
        }
    }
}

bool UserStoryOfferMeta2::HasAnyRewardToTake() const { return AnyTaskCanComplete(); }

bool UserStoryOfferMeta2::NeedTutor() const
{
    return Game::User != nullptr && Game::User->Settings != nullptr && ZooTutorStep() == 0;
}

// A complete task of another type counts as locked. So does one whose aviary cannot be looked up,
// since IsAviaryUnlocked is false without a user or an expedition.
bool UserStoryOfferMeta2::HasCompleteTaskWithLockedAviary() const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [](const auto& task) {
        const auto* zooTask = dynamic_cast<const UserStoryOfferMeta2Task*>(task.get());
        return task->IsComplete() && (zooTask == nullptr || !zooTask->IsAviaryUnlocked());
    });
}

bool UserStoryOfferMeta2::IsMetaIsland(int islandId) const { return HasTaskOnIsland(islandId); }

engine::Promise<void> UserStoryOfferMeta2::EndTask(UserStoryOfferMeta2Task* task)
{
    // No task resolves at once, which lets PlayTaskEnd run the same chain when all tasks are
    // already complete.
    return task != nullptr ? SendTaskEndQuery(task->Id) : engine::Promise<void>::Resolved();
}

void UserStoryOfferMeta2::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    if (!IsAllComplete()) {
        StoryOfferMeta2Window::Of(true);
    }
}

engine::Promise<void> UserStoryOfferMeta2::TryToShowWindow(bool)
{
    // The offer is looked up among the player's offers, not taken from this object. If it is
    // absent, unavailable or complete, the promise resolves at once and a caller that waits for
    // the window can go on.
    const auto zoo = Game::User != nullptr && Game::User->Offers != nullptr
        ? Game::User->Offers->GetByType<UserStoryOfferMeta2>()
        : nullptr;
    StoryOfferMeta2Window* window
        = zoo != nullptr && zoo->IsAvailable() && !zoo->IsAllComplete() ? StoryOfferMeta2Window::Of(true) : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MapObjectStoryOffer& UserStoryOfferMeta2::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferZoo>(map, userMapObject);
}

void UserStoryOfferMeta2::AfterObjectCreate(UserStoryOffer& forOffer)
{
    // Objects of other offers are ignored, and without a shown home no tutor is made, so Tutor may
    // be null wherever it is used.
    if (&forOffer != this || ShownHome() == nullptr) {
        return;
    }
    // Assigned before the promise is resolved, so that whoever waits on TutorCreatePromise finds
    // the tutor in place. If the building is created again, the tutor is replaced but the promise,
    // no longer pending, is left as it is.
    Tutor = std::make_shared<Meta2Tutor>();
    if (TutorCreatePromise.IsPending()) {
        TutorCreatePromise.Resolve();
    }
    if (NeedTutor()) {
        Tutor->Start();
    }
}

void UserStoryOfferMeta2::OnMapLoaded(const UserMap& userMap)
{
    UserStoryOffer::OnMapLoaded(userMap);
    // The zoo map gets only its tutorial part; returning here keeps the task end below from
    // starting there.
    if (userMap.Area().IsZoo()) {
        PlayZooTutor();
        return;
    }
    // A null current task has two meanings. With all tasks complete the scene must still run, to
    // play the event's end; with none open and the offer not complete there is nothing to play. At
    // step 0 the opening tutorial is still to run, and AfterObjectCreate starts it instead.
    if ((CurTask() == nullptr && !IsAllComplete()) || ShownHome() == nullptr || ZooTutorStep() <= 0) {
        return;
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    RunMapScene(std::string(CUT_SCENE_NAME), TutorCreatePromise, [self] {
        auto offer = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
        return offer != nullptr ? offer->PlayTaskEnd() : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> UserStoryOfferMeta2::PlayTaskEnd()
{
    const auto active = std::find_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsActive(); });
    if (active == Tasks.end() && !IsAllComplete()) {
        return engine::Promise<void>::Resolved();
    }
    // With every task complete there is none to end: the window still plays the event's end.
    auto* task = active != Tasks.end() ? dynamic_cast<UserStoryOfferMeta2Task*>(active->get()) : nullptr;
    // The window may be closed during the waits below, so the chain carries a handle and asks it
    // for the window at each step.
    const engine::Handle<StoryOfferMeta2Window> window(StoryOfferMeta2Window::Of(false));
    const std::weak_ptr<UserOffer> self = weak_from_this();
    const std::string key(TYPE);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
    return EndTask(task)
        .Then([] { return Utils::Wait(TASK_END_HOLD_SECONDS); })
        // The frames show the new key before the input is free again.
        .Then([window] {
            if (StoryOfferMeta2Window* shown = window.Get()) {
                shown->ReinitItems();
            }
        })
        .Finally([key] {
            // Finally also runs when the query fails, so the lock taken above is released on both
            // paths. The tutorial lines, the aviary and the drive come after the unlock.
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(key);
            }
        })
        .Then([self] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
            return offer != nullptr && offer->Tutor != nullptr ? offer->Tutor->TutorWindowFirstKeyFinded()
                                                              : engine::Promise<void>::Resolved();
        })
        .Then([window] {
            // The aviary opens, then the car drives on.
            StoryOfferMeta2Window* shown = window.Get();
            if (shown == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return shown->OpenAviary().Then([window] {
                StoryOfferMeta2Window* reopened = window.Get();
                if (reopened == nullptr) {
                    return engine::Promise<void>::Resolved();
                }
                // The items are rebuilt a second time once the aviary has opened, and only then
                // does the window move on.
                reopened->ReinitItems();
                return reopened->MoveToNext();
            });
        })
        .Then([self, window] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
            // Asked only here, after the task end was answered, so a last task that counts as
            // complete by now leads to the event's end in the same visit. The order is closing
            // lines, the window's own final, then the offer's PlayFinal.
            if (offer == nullptr || !offer->IsAllComplete()) {
                return engine::Promise<void>::Resolved();
            }
            const engine::Promise<void> closingLines
                = offer->Tutor != nullptr ? offer->Tutor->TutorFinal() : engine::Promise<void>::Resolved();
            return closingLines.Then([window] {
                StoryOfferMeta2Window* shown = window.Get();
                return shown != nullptr ? shown->PlayFinal() : engine::Promise<void>::Resolved();
            }).Then([self] {
                auto ended = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
                return ended != nullptr ? ended->PlayFinal() : engine::Promise<void>::Resolved();
            });
        });
}

void UserStoryOfferMeta2::PlayZooTutor()
{
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // Runs at each load of the zoo map, but has an effect only if the home building has already
    // made the tutor. A failed wait just leaves this part out.
    MetaEventTutor::WindowsSettled().Done(
        [self] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
            if (offer != nullptr && offer->Tutor != nullptr) {
                offer->Tutor->TutorZoo();
            }
        },
        [](const std::exception_ptr&) {});
}

engine::Promise<void> UserStoryOfferMeta2::PlayFinal()
{
    Meta2AcademyOpeningWindow* notice = Meta2AcademyOpeningWindow::Of();
    const engine::Promise<void> closed = notice != nullptr ? notice->ClosePromise() : engine::Promise<void>::Resolved();
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The academy opens two frames after the notice closes, or after two frames alone if there is
    // no notice. The end query follows without waiting for the academy, and its response is
    // dropped to give a plain void promise.
    return closed.Then([] { return Utils::NextFrame(2); })
        .Then([self] {
            OpenAcademy();
            auto offer = std::static_pointer_cast<UserStoryOfferMeta2>(self.lock());
            return offer != nullptr ? offer->SendEndQuery().Then([](const std::shared_ptr<BaseApiResponse>&) {})
                                    : engine::Promise<void>::Resolved();
        });
}
