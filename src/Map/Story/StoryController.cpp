/*
 * Loads one story area as a chain of promises: texts, story start, static data, map rows and last
 * the additional content catalogue. LoadLocationData fixes the order, and a step starts only in
 * the continuation of the one before it, so a rejected step keeps the later ones from running. The
 * steps hand no values to each other; they work on the same UserStory and its map, which must
 * outlive the chain because callbacks keep raw pointers to the story. Failures are thrown as
 * exceptions and become rejected promises. The record of parsed areas is static, so it is shared
 * by all controllers.
 */
#include "Map/Story/StoryController.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/GetMapDataOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryInitOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/Areas/Area.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/ServerDataUpdater.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/json/Mapper.h"

#include <stdexcept>
#include <utility>

namespace {

// Matches the step numbers 0 to 4 that LoadLocationData hands out; a sixth step without a change
// here would report more than 1.
constexpr float STORY_LOAD_STEPS = 5.0f;

using StoryFileOperation = GetFileOperation<engine::json::Value>;

std::exception_ptr StoryError(const std::string& text)
{
    return std::make_exception_ptr(std::runtime_error("[StoryController] " + text));
}

// Throws instead of returning null, so it has to be called under GuardedStoryStep, which turns the
// exception into a rejected promise.
QueryManager& StoryRequests()
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        throw std::runtime_error("[StoryController] No request manager");
    }
    return *Game::Network->QueryManager;
}

void ReportStoryProgress(const StoryController::Progress& onProgress, float fraction)
{
    // The callback is optional, and calling an empty std::function would throw
    // std::bad_function_call.
    if (onProgress) {
        onProgress(fraction);
    }
}

// The step's own fraction in its fifth of the whole load.
StoryController::Progress LoadStepProgress(const StoryController::Progress& onProgress, int step)
{
    if (!onProgress) {
        return nullptr;
    }
    // Step 2 at fraction 0.5 gives (0.5 + 2) / 5 = 0.5 of the whole load, and step 4 at 1 gives
    // exactly 1.
    return [onProgress, step](float fraction) { onProgress((fraction + static_cast<float>(step)) / STORY_LOAD_STEPS); };
}

engine::Promise<engine::json::Value> RequestStoryFile(const std::string& file)
{
    return StoryRequests()
        .RequestPromise(std::make_shared<StoryFileOperation>(file), true)
        .Then([file](const std::shared_ptr<StoryFileOperation::Response>& answer) {
            // A missing answer and an answer without a file end the same way, with an error that
            // names the file.
            const engine::json::Value* data = answer != nullptr ? answer->File() : nullptr;
            if (data == nullptr) {
                std::rethrow_exception(StoryError(file + " did not load"));
            }
            // Returned by value, so the result does not depend on the answer staying alive.
            return *data;
        });
}

void LoadStoryTexts(const engine::json::Value& file)
{
    if (Game::Localization != nullptr) {
        Game::Localization->LoadFile(engine::json::ToText(file));
    }
}

// An answer that is missing or carries the server's error fails the step.
void ApplyStoryAnswer(const std::shared_ptr<BaseApiResponse>& answer, const std::string& command)
{
    // Checked before the updater runs, so a failed answer changes no user data. The message ends
    // in "story_init failed" for a missing answer and goes on with the server's text when there is
    // one.
    if (answer == nullptr || !answer->Error.empty()) {
        throw std::runtime_error("[StoryController] " + command + " failed"
            + (answer != nullptr ? ": " + answer->Error : std::string()));
    }
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

UserMap& StoryMapOf(const UserStory& userStory)
{
    UserMap* map = userStory.UserMap();
    if (map == nullptr) {
        throw std::runtime_error("[StoryController] Story " + std::to_string(userStory.AreaId) + " has no map");
    }
    return *map;
}

// Runs a promise-making call so that what it throws rejects the promise.
template <class T, class Call>
engine::Promise<T> GuardedStoryStep(Call call)
{
    try {
        // Only what is thrown during the call itself is caught here; a later failure already
        // travels in the returned promise. The call runs before this function returns, which is
        // why callers may pass lambdas that capture by reference.
        return call();
    } catch (...) {
        return engine::Promise<T>::Rejected(std::current_exception());
    }
}

} // namespace

engine::Promise<void> StoryController::LoadLocationData(UserStory& userStory, Progress onProgress)
{
    // The continuations run after this function has returned, so they capture a pointer by value;
    // the story and this controller must live until the chain settles.
    UserStory* story = &userStory;
    return LoadLocale(userStory, LoadStepProgress(onProgress, 0))
        .Then([this, story, onProgress] { return InitStory(*story, LoadStepProgress(onProgress, 1)); })
        .Then([this, story, onProgress] { return GetStatic(*story, LoadStepProgress(onProgress, 2)); })
        .Then([this, story, onProgress] { return GetMapData(*story, LoadStepProgress(onProgress, 3)); })
        .Then([story, onProgress] {
            return GuardedStoryStep<void>([&] {
                AssetsManager* assets = AssetsManager::Instance();
                // Read in the last step because the name comes from a component of the map that
                // the earlier steps fill. It stands before the loader check, so a story without a
                // map is rejected even when there is no loader.
                const std::string catalog = GetCatalogFile(StoryMapOf(*story));
                if (assets == nullptr || assets->Loader == nullptr) {
                    // With nothing to load from, the step still reports its end, and the total
                    // reaches (1 + 4) / 5 = 1.
                    ReportStoryProgress(LoadStepProgress(onProgress, 4), 1.0f);
                    return engine::Promise<void>::Resolved();
                }
                return assets->Loader->LoadAdditionContentCatalog(catalog, LoadStepProgress(onProgress, 4));
            });
        });
}

engine::Promise<void> StoryController::LoadLocale(UserStory& userStory, Progress onProgress)
{
    return GuardedStoryStep<void>([&] {
        const std::string& locale = GameLocalization::Locale;
        std::vector<engine::Promise<engine::json::Value>> files{RequestStoryFile(GameLocalization::IslandsFileName(locale)),
            RequestStoryFile(GameLocalization::IslandFileName(userStory.AreaId, locale))};
        return engine::Promise<engine::json::Value>::All(files).Then(
            [onProgress](const std::vector<engine::json::Value>& texts) {
                // These marks are fractions of this step alone: in the whole load 0.25 shows as
                // 0.05 and the final 1 as 0.2.
                ReportStoryProgress(onProgress, 0.25f);
                LoadStoryTexts(texts[0]);
                ReportStoryProgress(onProgress, 0.5f);
                ReportStoryProgress(onProgress, 0.75f);
                LoadStoryTexts(texts[1]);
                ReportStoryProgress(onProgress, 1.0f);
            });
    });
}

engine::Promise<void> StoryController::InitStory(UserStory& userStory, Progress onProgress)
{
    const bool isCurrent = userStory.UserData != nullptr && userStory.UserData->IsCurrent();
    // Missing user data counts as not being the current player. A skipped step reports nothing, so
    // within LoadLocationData the total stays at 0.2 until GetStatic's first mark.
    if (!isCurrent || !userStory.StoryProgress.NeedInit()) {
        return engine::Promise<void>::Resolved();
    }
    const int areaId = userStory.AreaId;
    return GuardedStoryStep<void>([&] {
        return StoryRequests()
            .RequestPromise(std::make_shared<StoryInitOperation>(areaId), true)
            .Then([areaId, onProgress](const std::shared_ptr<BaseApiResponse>& answer) {
                ReportStoryProgress(onProgress, 1.0f);
                GameLogger::debug("[StoryController] Story area " + std::to_string(areaId) + " inited ");
                ApplyStoryAnswer(answer, "story_init");
            });
    });
}

engine::Promise<void> StoryController::GetStatic(UserStory& userStory, Progress onProgress)
{
    UserStory* story = &userStory;
    return GuardedStoryStep<void>([&] {
        return RequestStoryFile(userStory.DataFile()).Then([story, onProgress](const engine::json::Value& file) {
            ReportStoryProgress(onProgress, 0.5f);
            const std::string areaId = std::to_string(story->AreaId);
            GameLogger::debug("[StoryController] Story data loaded for " + areaId);
            auto model = std::make_shared<ServerLocationData>(engine::json::FromJson<ServerLocationData>(file));
            // Parsing fills the upper half of the step: Load's 0.5 becomes (0.5 + 1) / 2 = 0.75.
            Progress half = onProgress ? Progress([onProgress](float q) { onProgress((q + 1.0f) / 2.0f); }) : nullptr;
            // Returning Load's promise makes the step last until parsing is over, so GetMapData
            // cannot start in the middle of it.
            return Load(std::move(model), StoryMapOf(*story), half).Then([areaId] {
                GameLogger::debug("[StoryController] Story data parsed for " + areaId);
            });
        });
    });
}

engine::Promise<void> StoryController::GetMapData(UserStory& userStory, Progress onProgress)
{
    const int areaId = userStory.AreaId;
    return GuardedStoryStep<void>([&] {
        // Emptied before the request goes out, so rows from an earlier load do not mix with the
        // new ones. A story without a map throws here and nothing is requested.
        StoryMapOf(userStory).RemoveMapObjects();
        // Stays empty when the story has no user or register data, and the operation is then built
        // without an owner.
        std::optional<std::string> owner;
        if (userStory.UserData != nullptr && userStory.UserData->RegisterData != nullptr) {
            owner = userStory.UserData->RegisterData->Uid;
        }
        return StoryRequests()
            .RequestPromise(std::make_shared<GetMapDataOperation>(areaId, owner), true)
            .Then([areaId, onProgress](const std::shared_ptr<BaseApiResponse>& answer) {
                ReportStoryProgress(onProgress, 0.5f);
                GameLogger::debug("[StoryController] Map data loaded " + std::to_string(areaId));
                ApplyStoryAnswer(answer, "getmap");
                // Reached only after the answer was applied; a failed answer throws first and
                // leaves this step at a half.
                ReportStoryProgress(onProgress, 1.0f);
            });
    });
}

void StoryController::AddParsed(const UserMap& userMap) { AddParsed(userMap.OwnerUid(), userMap.Area().Id); }

// The first area of a player creates the entry; adding the same area again changes nothing, since
// the areas are a set.
void StoryController::AddParsed(const std::string& uid, int areaId) { UserLoadedAreas[uid].insert(areaId); }

bool StoryController::WasParsed(const UserMap& userMap) { return WasParsed(userMap.OwnerUid(), userMap.Area().Id); }

bool StoryController::WasParsed(const std::string& uid, int areaId)
{
    // Uses find because operator[] would add an empty entry for each player merely asked about.
    const auto found = UserLoadedAreas.find(uid);
    return found != UserLoadedAreas.end() && found->second.contains(areaId);
}

void StoryController::ClearLoadedAreas() { UserLoadedAreas.clear(); }

std::string StoryController::GetCatalogFile(UserMap& userMap)
{
    return userMap.AddMapComponent<UserMapLocationStatic>().CatalogFile();
}
