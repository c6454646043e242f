// Ending a story island: by its end task, by its time running out or by the
// player moving on; and the story map's questions about open stories.

#include "Map/Story/StoryController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Story/StoryEndOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Story/Quests/EndTask.h"
#include "UI/ControlElements/Loader.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/OffersController.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOfferChapterDecor.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferMeta5.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/ServerDataUpdater.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* STORY_BACKPACK_TYPE = "storybackpack";
constexpr float STORY_LOADER_DELAY = 0.5f;
// Seconds between dropping the rewards on the HUD and the next step of the story's end.
constexpr float STORY_DROP_WAIT = 0.5f;
// Below this the story ends before the zoo would have loaded.
constexpr std::int64_t ZOO_MIN_SECONDS_LEFT = 4;

// Another story's map does not count: the area id has to match as well.
bool IsOnStoryIsland(const UserStory& userStory)
{
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsStory() && map->Id() == userStory.AreaId;
}

// The title and text of the screen that holds an island's end while the next
// island's chapter waits on its story event; none when nothing holds it. The
// end task's own completion is never held.
std::optional<std::pair<std::string, std::string>> BlockedNextIsland(const UserStory& userStory, int completeType)
{
    const UserStoryIsland* island = userStory.UserStoryIsland;
    const UserStoryIsland* next = island != nullptr ? island->Next : nullptr;
    if (completeType == StoryController::BY_END_TASK_COMPLETE || next == nullptr || next->UserStoryChapter == nullptr) {
        return std::nullopt;
    }
    const int chapter = next->UserStoryChapter->Id;
    std::optional<std::pair<std::string, std::string>> texts;
    // Both the offer and the chapter must match. With the circus offer present, a next island in
    // chapter 4 is held with the meta3 texts, while one in chapter 3 passes whatever offers run.
    if (OffersController::GetStoryOfferMeta1() != nullptr && chapter == 2) {
        texts.emplace("meta1_block_island_title", "meta1_block_island_description");
    } else if (OffersController::GetStoryOfferCircus() != nullptr && chapter == 4) {
        texts.emplace("meta3_block_island_title", "meta3_block_island_description");
    }
    if (OffersController::GetStoryOfferTortoise() != nullptr && chapter == 5) {
        texts.emplace("meta4_block_island_title", "meta4_block_island_description");
    }
    return texts;
}

// Null while there is no player, so callers test the result before use.
UserStories* PlayerStories() { return Game::User != nullptr ? Game::User->UserStories.get() : nullptr; }

// Starts the trip without waiting for it. It takes the area id by value, so later callbacks need
// not hold on to the island.
void GoToStoryIsland(int areaId)
{
    if (Game* game = Game::Instance()) {
        game->GoToUserIslandMap(areaId).Done();
    }
}

// To the zoo or the farm; resolved at once when there is no game to travel in.
engine::Promise<void> GoHomeAfterStory(bool toZoo)
{
    Game* game = Game::Instance();
    if (game == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return toZoo ? game->GoToUserZoo() : game->GoToUserFarm();
}

// The backpack items of the area that the end dialogue shows as kept.
std::vector<ItemCount> StoryBackpackItems(const UserStory& userStory)
{
    std::vector<ItemCount> kept;
    if (userStory.UserData == nullptr || userStory.UserData->Items == nullptr) {
        return kept;
    }
    for (const ItemCount& item : userStory.UserData->Items->GetAreaItemsByType(STORY_BACKPACK_TYPE, false, userStory.AreaId)) {
        if (item.Count > 1) {
            kept.push_back(item);
        }
    }
    return kept;
}

// The file's time text may be no number: such a task keeps no timer.
bool EndTaskHasTimer(const EndTask& endTask)
{
    try {
        return endTask.Time() > 0;
    } catch (const std::invalid_argument& error) {
        GameLogger::error(std::string("[StoryController] ") + error.what());
        return false;
    }
}

// One of the running story offers counts the island as its own.
bool IsMetaStoryIsland(int areaId)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr) {
        return false;
    }
    // An offer type the player does not have leaves a null entry, which the search below skips.
    const std::vector<std::shared_ptr<UserStoryOffer>> metaOffers{offers->GetByType<UserStoryOfferMeta1>(),
        offers->GetByType<UserStoryOfferMeta2>(), offers->GetByType<UserStoryOfferCircus>(),
        offers->GetByType<UserStoryOfferTortoise>(), offers->GetByType<UserStoryOfferMeta5>(),
        offers->GetByType<UserStoryOfferMeta6>()};
    return std::any_of(metaOffers.begin(), metaOffers.end(),
        [areaId](const auto& offer) { return offer != nullptr && offer->IsMetaIsland(areaId); });
}

// A story event waiting for its tutorial or its reward takes the island pin's
// click instead of the island; with a reward (or the sport camp's intro)
// waiting, its window opens. The first event in this order that asks decides.
bool StoryOfferTakesPinClick(StoryWindows& windows)
{
    const UserData* player = Game::User.get();
    const UserOffers* offers = player != nullptr ? player->Offers.get() : nullptr;
    if (offers == nullptr) {
        return false;
    }
    if (const auto workshop = offers->GetByType<UserStoryOfferMeta1>()) {
        // The reward is asked about before the tutorial: a waiting reward opens the window, while
        // a needed tutorial only swallows the click.
        if (workshop->HaveAnyRewardToTake()) {
            windows.StoryOfferWindow(StoryWindows::StoryOffer::Workshop);
            return true;
        }
        if (workshop->NeedTutor()) {
            return true;
        }
    }
    if (const auto zoo = offers->GetByType<UserStoryOfferMeta2>(); zoo != nullptr && zoo->NeedTutor()) {
        return true;
    }
    // The circus teaches its lesson in its own window, opened from its icon:
    // the islands stay open meanwhile.
    if (const auto camp = offers->GetByType<UserStoryOfferTortoise>()) {
        if (camp->HasAnyRewardToTake() || camp->NeedShowIntro()) {
            windows.StoryOfferWindow(StoryWindows::StoryOffer::SportCamp);
            return true;
        }
        if (camp->NeedTutor()) {
            return true;
        }
    }
    // The tutorials' steps are read from the player's settings: a tutorial
    // object exists only once its event's building stands on the farm.
    if (const auto film = offers->GetByType<UserStoryOfferMeta5>()) {
        if (film->HasAnyRewardToTake()) {
            windows.StoryOfferWindow(StoryWindows::StoryOffer::Film);
            return true;
        }
        if (film->NeedTutor()) {
            return true;
        }
    }
    // A waiting tiger reward does not hold the map: the islands stay open
    // while it waits on the event's own icon.
    if (offers->GetByType<UserStoryOfferMeta6>() != nullptr && player->Settings != nullptr
        && player->Settings->Meta6TutorStep() < 1) {
        return true;
    }
    return false;
}

std::shared_ptr<UserOfferChapterDecor> ChapterDecorOffer()
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    return offers != nullptr ? offers->GetByType<UserOfferChapterDecor>() : nullptr;
}

bool FlowerOfferClaims(int areaId)
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    if (offers == nullptr) {
        return false;
    }
    // Flower offers are read as a list, so a claim by one of them is enough; an empty list claims
    // nothing.
    const auto flowers = offers->GetAllByType<UserOfferFlowers>();
    return std::any_of(flowers.begin(), flowers.end(), [areaId](const auto& offer) { return offer->ContainIsland(areaId); });
}

// Shows the loading indicator until the returned wait is resolved, once.
struct LoaderWait {
    engine::Promise<void> Wait;

    void Show()
    {
        // A resolved promise cannot be waited on again, so each showing gets a fresh one. That
        // lets Hide and Show alternate around a window.
        Wait = engine::Promise<void>();
        if (::Loader* loader = Game::Loader()) {
            loader->ShowByPromise(Wait, STORY_LOADER_DELAY);
        }
    }
    void Hide()
    {
        // The pending test makes a second Hide harmless: the failure path of ProcessComplete calls
        // it without knowing whether an earlier step already did.
        if (Wait.IsPending()) {
            Wait.Resolve();
        }
    }
};

// Already being on the island, or having no controller, gives a resolved promise, so callers can
// chain on the result without testing either case first.
engine::Promise<void> LoadIsland(UserStory& userStory)
{
    if (IsOnStoryIsland(userStory) || Game::StoryController == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Game::StoryController->LoadLocationData(userStory);
}

// Ends the island's remaining quests and shows what they gave, with the
// loading indicator (when one runs) down while that window is open.
engine::Promise<void> EndQuests(UserStory& userStory, const std::shared_ptr<LoaderWait>& loader)
{
    UserMap* map = userStory.UserMap();
    // Without the quest component there are no parsed quests to end, and the chain goes on at
    // once.
    if (map == nullptr || !map->HasUserMapComponent<UserMapQuestComponent>()) {
        return engine::Promise<void>::Resolved();
    }
    std::vector<ItemCount> rewards = StoryController::Windows->TryEndAllQuests(userStory);
    if (rewards.empty()) {
        return engine::Promise<void>::Resolved();
    }
    // The time-out path passes no loader, hence the null tests here and in the callback.
    if (loader != nullptr) {
        loader->Hide();
    }
    // The rewards are added before their window opens, so the player has them however long the
    // window stays up.
    if (userStory.UserData != nullptr && userStory.UserData->Items != nullptr) {
        userStory.UserData->Items->AddItems(rewards);
    }
    // The returned promise waits for the window. The indicator comes back only then, because the
    // request that ends the story still follows in ProcessComplete.
    return StoryController::Windows->YouGotItemsWindow(rewards).Then([loader] {
        if (loader != nullptr) {
            loader->Show();
        }
    });
}

} // namespace

// Resolves to true once the story has been ended and freed, and to false when the next island
// holds it or the confirmation is declined; a failure on the way rejects the promise. The
// callbacks keep a plain pointer, so the story object must outlive the whole chain.
engine::Promise<bool> StoryController::CompleteStory(UserStory& userStory, int completeType, bool endDialogInQueue)
{
    UserStory* story = &userStory;
    if (const auto blocked = BlockedNextIsland(userStory, completeType)) {
        return Windows->BlockedNextIsland(blocked->first, blocked->second).Then([story] {
            story->Free();
            return engine::Promise<bool>::Resolved(false);
        });
    }
    // Read before anything is sent, since the server's answer may add the offer. With the value
    // from before, a later step can tell a new offer from one the player already had.
    const bool hadDecorOffer = ChapterDecorOffer() != nullptr;
    return Windows->ConfirmComplete(userStory, completeType)
        .Then([story, completeType, endDialogInQueue, hadDecorOffer](bool confirmed) {
            if (!confirmed) {
                story->Free();
                return engine::Promise<bool>::Resolved(false);
            }
            return ProcessComplete(*story, completeType, endDialogInQueue, hadDecorOffer);
        });
}

// Runs the end as one chain: island data, remaining quests, the server request, the reward
// dialogue, the drop, a new decor offer, and last the clearing of the map. Each step waits for the
// one before it, and an exception in any step skips the rest and lands in the final Catch.
engine::Promise<bool> StoryController::ProcessComplete(
    UserStory& userStory, int completeType, bool endDialogInQueue, bool hadDecorOffer)
{
    UserStory* story = &userStory;
    auto loader = std::make_shared<LoaderWait>();
    loader->Show();
    engine::Promise<void> island = engine::Promise<void>::Resolved();
    UserMap* map = userStory.UserMap();
    // Loading is needed only when the quests were never parsed: EndQuests finds nothing without
    // their component. A player standing on the island needs no load either.
    if (map != nullptr && !map->HasUserMapComponent<UserMapQuestComponent>() && !IsOnStoryIsland(userStory)) {
        island = LoadIsland(userStory);
    }
    // Both lists are filled in one step and read in later ones, after this function has returned,
    // so the callbacks share ownership of them.
    auto backpack = std::make_shared<std::vector<ItemCount>>();
    auto drop = std::make_shared<std::vector<ItemCount>>();
    return island.Then([story, loader] { return EndQuests(*story, loader); })
        .Then([story, backpack] {
            *backpack = StoryBackpackItems(*story);
            // While the mark is set, OnTimeOut returns at once, so time running out during the
            // request cannot start a second end. The backpack was read just above, before the
            // answer can change the player's items.
            story->StoryProgress.MarkAsComplete();
            if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
                // The throw reaches the Catch below, which takes the mark off again, so the story
                // can be ended later.
                throw std::runtime_error("[StoryController] No request manager to end story " + std::to_string(story->AreaId));
            }
            return Game::Network->QueryManager->RequestPromise(std::make_shared<StoryEndOperation>(story->AreaId), true);
        })
        .Then([story, loader, backpack, drop, completeType, endDialogInQueue](
                  const std::shared_ptr<BaseApiResponse>& answer) {
            loader->Hide();
            // A missing answer and an answer with an error both count as failure, and are sorted
            // out before any player data is updated.
            if (answer == nullptr || !answer->Error.empty()) {
                throw std::runtime_error("[StoryController] story_end failed for " + std::to_string(story->AreaId));
            }
            *drop = answer->GetDrop().value_or(std::vector<ItemCount>());
            // The copy in drop was taken just above, so the flags set here travel with the answer
            // to the updater and do not touch the items that the dialogue shows and the HUD drops.
            if (answer->Drop && !answer->Drop->empty()) {
                answer->Drop->front().OnlyForShow = true;
                answer->Drop->front().NeedAddToUserItems = true;
            }
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            // Cleared only after the player's data has been updated; the failure path clears it in
            // the Catch.
            story->StoryProgress.ClearCompleteMark();
            // With nothing dropped, the dialogue is skipped, and the next step skips the drop and
            // its wait for the same reason.
            if (drop->empty()) {
                return engine::Promise<void>::Resolved();
            }
            return Windows->StoryEndDialogWindow(*story, *drop, *backpack, completeType == BY_TIME_OUT, endDialogInQueue);
        })
        .Then([drop] {
            if (drop->empty()) {
                return engine::Promise<void>::Resolved();
            }
            // Without a HUD no items fly, but the wait below still runs.
            if (HUD* hud = Game::HUD.Get()) {
                hud->DropController().DropItems(*drop);
            }
            return engine::Waits::Seconds(STORY_DROP_WAIT);
        })
        .Then([hadDecorOffer] {
            // The end may bring the chapter's decor offer: it is shown before the island goes.
            const std::shared_ptr<UserOfferChapterDecor> offer = hadDecorOffer ? nullptr : ChapterDecorOffer();
            return offer != nullptr ? Windows->ChapterDecorOffer(*offer) : engine::Promise<void>::Resolved();
        })
        .Then([story] {
            // The map objects go before the story is freed, while the story can still be asked for
            // its map.
            if (UserMap* storyMap = story->UserMap()) {
                storyMap->RemoveMapObjects();
            }
            story->FreeOnComplete();
            return true;
        })
        .Catch([story, loader](const std::exception_ptr& error) {
            loader->Hide();
            story->StoryProgress.ClearCompleteMark();
            // Passing the error on makes the caller's promise reject instead of resolving to
            // false, which would read as a declined end. The return after it is never reached and
            // only gives the callback its result type.
            std::rethrow_exception(error);
            return false;
        });
}

// True means the way to the current island is free. A previous island whose timer still ticks, or
// which waits to be closed, is completed first, and the answer is then that of CompleteStory:
// false if the player declines.
engine::Promise<bool> StoryController::CheckPreviousNotComplete()
{
    UserStories* stories = PlayerStories();
    const UserStoryIsland* current = stories != nullptr ? stories->Chapters.CurrentStoryIsland() : nullptr;
    const UserStoryIsland* previous = current != nullptr ? current->Previous : nullptr;
    if (previous == nullptr || previous->UserStory == nullptr
        || !(previous->IsCompleteTimerTick() || previous->UserStory->StoryProgress.IsNeedToClose())) {
        return engine::Promise<bool>::Resolved(true);
    }
    return CompleteStory(*previous->UserStory, BY_NEXT_ISLAND_CLICK, false);
}

engine::Promise<bool> StoryController::OnPipkaClick(UserStoryIsland& island)
{
    if (!island.CanPlay()) {
        return engine::Promise<bool>::Resolved(false);
    }
    const int areaId = island.AreaId;
    // An island whose timer already runs is entered directly: neither the previous island nor the
    // story events are asked about.
    if (island.IsCompleteTimerTick()) {
        GoToStoryIsland(areaId);
        return engine::Promise<bool>::Resolved(true);
    }
    return CheckPreviousNotComplete().Then([areaId](bool wasClosed) {
        // Asked after the previous island has been dealt with, as its end may change the offers.
        // When an event takes the click the result is true although no trip starts; otherwise a
        // refused close keeps the player where they are.
        if (StoryOfferTakesPinClick(*Windows)) {
            return true;
        }
        if (wasClosed) {
            GoToStoryIsland(areaId);
        }
        return wasClosed;
    });
}

void StoryController::OnEndTaskComplete(UserStory& userStory, UserTaskLocation& userStoryTask)
{
    // Closing by time is switched off while the completion window is open. AfterEndTaskWindow
    // later switches it back on or hands the story to CompleteAfterEndTask.
    userStory.Time.SetNeedCloseByTime(false);
    if (userStoryTask.LocationTask == nullptr) {
        GameLogger::error("Find null in OnEndTaskComplete for island " + std::to_string(userStory.AreaId)
            + ". userStoryTask is null = False, userStoryTask.LocationTask is null = True");
        return;
    }
    const auto* endTask = dynamic_cast<const EndTask*>(userStoryTask.LocationTask.get());
    const UserStoryIsland* island = userStory.UserStoryIsland;
    // The facts about the task are gathered before the window opens and copied into the callback,
    // so the task itself is not needed afterwards. The offer is held weakly and may end in the
    // meantime.
    EndTaskRun run;
    run.userStory = &userStory;
    run.userOffer = userStory.UserOffer();
    // A task that is no EndTask leaves a null pointer here, for which the id is -1, so no zoo trip
    // follows.
    run.needGoToZoo = EndTaskAnimalId(endTask) != -1;
    // A missing house id counts as 0, and just a positive one makes the island a part.
    run.isPart = island != nullptr && island->SpeedupHouseId.value_or(0) > 0;
    run.needOpenOffer = endTask != nullptr && endTask->NeedOpenOffer() && !run.userOffer.expired();
    run.haveTimer = endTask != nullptr && EndTaskHasTimer(*endTask);
    Windows->StoryCompleteWindow(userStory, userStoryTask).Done([run] { AfterEndTaskWindow(run); });
}

// The cases are tried in order and the first match decides: event islands and parts go to the
// farm, an animal id leads to the zoo, and an offer or a timer ends the story at once. In every
// case but the last of these the story stays open and is left to close by time.
void StoryController::AfterEndTaskWindow(const EndTaskRun& run)
{
    UserStory& userStory = *run.userStory;
    // Asked only now: the offers may have changed while the window was open.
    if (IsMetaStoryIsland(userStory.AreaId) && !FlowerOfferClaims(userStory.AreaId)) {
        userStory.Time.SetNeedCloseByTime(true);
        GoHomeAfterStory(false).Done();
        return;
    }
    if (run.needGoToZoo) {
        userStory.Time.SetNeedCloseByTime(true);
        Game* game = Game::Instance();
        // With exactly 4 seconds left the player stays; the trip needs more than that. Closing by
        // time is on in either case.
        if (game != nullptr && userStory.Time.TimeLeftToEnd() > ZOO_MIN_SECONDS_LEFT) {
            game->GoToUserZoo().Done();
        }
        return;
    }
    if (run.isPart) {
        userStory.Time.SetNeedCloseByTime(true);
        GoHomeAfterStory(false).Done();
        return;
    }
    // Reached only when none of the trips above applied, so an end task with both an animal id and
    // a timer goes to the zoo and does not complete here.
    if (run.needOpenOffer || run.haveTimer) {
        CompleteAfterEndTask(run);
        return;
    }
    userStory.Time.SetNeedCloseByTime(true);
}

void StoryController::CompleteAfterEndTask(const EndTaskRun& run)
{
    // The run is copied into each callback, because the caller's reference is gone by the time the
    // end and the trip are over.
    CompleteStory(*run.userStory, BY_END_TASK_COMPLETE, true).Done([run](bool completed) {
        if (!completed) {
            // A declined end leaves the story running, so closing by time, switched off in
            // OnEndTaskComplete, has to come back on.
            run.userStory->Time.SetNeedCloseByTime(true);
            return;
        }
        // An animal's story returns to the zoo, where no offer opens.
        const bool toZoo = run.userStory->IsAnimalStory();
        GoHomeAfterStory(toZoo).Done([run, toZoo] {
            // The weak pointer is locked after the trip: if the offer ended on the way, no window
            // opens.
            const std::shared_ptr<UserOffer> offer = run.userOffer.lock();
            if (!toZoo && run.needOpenOffer && offer != nullptr) {
                Windows->OpenOffer(*offer);
            }
        });
    });
}

// Ends a story whose time is up, and goes home afterwards if asked to. The last step ignores the
// result of CompleteStory, so the trip home also follows an end that was held or declined; a
// failed end rejects and skips it.
engine::Promise<void> StoryController::OnTimeOut(UserStory& userStory, bool needChangeLocation)
{
    if (userStory.StoryProgress.IsCompleteMark()) {
        return engine::Promise<void>::Resolved();
    }
    UserStory* story = &userStory;
    return LoadIsland(userStory)
        .Then([story] { return EndQuests(*story, nullptr); })
        .Then([story] { return CompleteStory(*story, BY_TIME_OUT, false); })
        .Then([story, needChangeLocation](bool) {
            if (needChangeLocation) {
                GoHomeAfterStory(story->IsAnimalStory()).Done();
            }
        });
}

// The list is a snapshot of pointers, so callers can end stories without walking the player's
// collection while it changes.
std::vector<UserStory*> StoryController::GetNotCompletedStories()
{
    std::vector<UserStory*> found;
    if (UserStories* stories = PlayerStories()) {
        for (const auto& [areaId, story] : stories->All()) {
            if (story->StoryProgress.IsNeedToClose()) {
                found.push_back(story);
            }
        }
    }
    return found;
}

namespace {

// Ends the stories strictly one after another, so that their windows do not overlap. With A and B
// queued, A is taken off and ended, its promise starts B, and the empty queue then resolves the
// whole. A failure rejects the chain and leaves the later ones untouched.
engine::Promise<void> TimeOutEach(std::shared_ptr<std::deque<UserStory*>> stories)
{
    if (stories->empty()) {
        return engine::Promise<void>::Resolved();
    }
    UserStory* story = stories->front();
    stories->pop_front();
    return StoryController::OnTimeOut(*story, false).Then([stories] { return TimeOutEach(stories); });
}

} // namespace

// With no such stories the promise is resolved at once.
engine::Promise<void> StoryController::AutoCompleteNotCompletedStories()
{
    const std::vector<UserStory*> stories = GetNotCompletedStories();
    return TimeOutEach(std::make_shared<std::deque<UserStory*>>(stories.begin(), stories.end()));
}

// Each flag set to true narrows the search, and the first match in list order wins. With false and
// true, as NeedMapBtnAlarm calls it, the first event not yet viewed is returned whether or not it
// needs an enter window.
UserStory* StoryController::GetAnyNotInitedEvent(bool withEnterWindowOnly, bool checkViewed)
{
    UserStories* stories = PlayerStories();
    if (stories == nullptr) {
        return nullptr;
    }
    for (UserStory* story : stories->GetNotInitedEventStories()) {
        if ((!withEnterWindowOnly || story->NeedEventEnterWindow()) && (!checkViewed || !story->Viewed)) {
            return story;
        }
    }
    return nullptr;
}

std::vector<UserStory*> StoryController::StoriesWithEnergyComplete()
{
    std::vector<UserStory*> found;
    UserStories* stories = PlayerStories();
    if (stories == nullptr) {
        return found;
    }
    std::vector<UserStory*> candidates;
    // The current island comes first, then the event stories shown on the map, and the result
    // keeps that order.
    if (stories->Chapters.CurrentStoryIsland() != nullptr && stories->Chapters.CurrentStoryIsland()->UserStory != nullptr) {
        candidates.push_back(stories->Chapters.CurrentStoryIsland()->UserStory);
    }
    for (UserStory* story : stories->GetEventStoriesToShowInMap()) {
        candidates.push_back(story);
    }
    for (UserStory* story : candidates) {
        // An island that is not active gives a null map and drops out, as does a map without the
        // energy component.
        const UserMap* map = story->StoryProgress.IsActiveIsland() ? story->UserMap() : nullptr;
        const auto* energy = map != nullptr ? map->GetUserMapComponent<UserMapEnergyContractsComponent>() : nullptr;
        if (energy != nullptr && energy->IsAnyContractDone()) {
            found.push_back(story);
        }
    }
    return found;
}

// The cheaper questions about the current island and unviewed events come first; finished energy
// contracts are looked up only if neither raises the alarm.
bool StoryController::NeedMapBtnAlarm()
{
    UserStories* stories = PlayerStories();
    if (stories != nullptr && stories->Chapters.CurrentStoryIsland() != nullptr && Windows->NeedAlarmFor(*stories->Chapters.CurrentStoryIsland())) {
        return true;
    }
    if (GetAnyNotInitedEvent(false, true) != nullptr) {
        return true;
    }
    const std::vector<UserStory*> done = StoriesWithEnergyComplete();
    if (done.empty()) {
        return false;
    }
    // A single finished story on the island where the player already stands needs no alarm. One on
    // another island raises it, and so do two even if the player is on one of them.
    return !(done.size() == 1 && IsOnStoryIsland(*done.front()));
}

void StoryController::ShowMap(UserStory* needStory, bool needHand) { Windows->StoryMapWindow(needStory, needHand); }

// Reads the id from the second colon-separated piece of the task's data, or gives -1 for no id:
// "a:12" gives 12, "a: +12 " also 12, while "a" and "a:12b" give -1.
int StoryController::EndTaskAnimalId(const AbstractAction* task)
{
    const auto* endTask = dynamic_cast<const EndTask*>(task);
    const std::string data = endTask != nullptr ? endTask->Data() : std::string();
    if (data.empty()) {
        return -1;
    }
    // The pieces are views into data, so that string has to stay alive until the number is read.
    const std::vector<std::string_view> parts = Utils::Split(data, ':');
    if (parts.size() < 2) {
        return -1;
    }
    std::string_view piece = parts[1];
    // Integer text as the data files write it: blanks around, an optional sign.
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front())) != 0) {
        piece.remove_prefix(1);
    }
    while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back())) != 0) {
        piece.remove_suffix(1);
    }
    // std::from_chars accepts no plus sign, so it is cut off first. In "+-5" it is kept, which
    // makes the text fail instead of reading as -5; a lone "+" fails too.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') {
        piece.remove_prefix(1);
    }
    int id = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must use up the whole piece, and a value too large for int reports an error, so
    // both trailing text and overflow end as -1.
    return error == std::errc() && !piece.empty() && end == piece.data() + piece.size() ? id : -1;
}
