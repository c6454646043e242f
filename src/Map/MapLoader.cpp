/*
 * Carries out a map change as one promise chain: unload the old scene and assets, send the area
 * change, load the new scene, build the map in it and wait for the sounds. The steps share the
 * current map handle, the scene name and the shown flag; unloading clears them, and the scene load
 * and CreateMap set them again. A rejection in any step skips the rest and ends in OnLoadFailed,
 * after which the error goes on to the caller. The loader and the player map passed in must
 * outlive the chain, because its steps hold plain pointers to them.
 */
#include "Map/MapLoader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/DefMap.h"
#include "Map/MapEstate.h"
#include "Map/MapEstate2.h"
#include "Map/MapFarmEditor.h"
#include "Map/MapHome.h"
#include "Map/MapIsland.h"
#include "Map/MapParty.h"
#include "Map/MapZoo.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Map/MapChangeIntentOperation.h"
#include "Network/Queries/IQueryErrorScreens.h"
#include "Network/Queries/QueryManager.h"
#include "PreloaderScreen.h"
#include "Static/Areas/Area.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/DamagedGameFile.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <stdexcept>

namespace {

// The window's text when a damaged file stops a map change during play.
constexpr std::string_view GAME_FILE_DAMAGED_KEY = "game_file_damaged";

// The steady clock never jumps with the system time, so the difference of two readings is a true
// duration.
double RealSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The scene fills the first half of the caller's bar, the map the second. The
// sounds load alongside and hold the second half back while they lag behind,
// so the three parts report at once and the bar only moves forward.
struct LoadProgress {
    MapLoader::Progress Caller;
    float Scene = 0;
    float Map = 0;
    float Sounds = 0;

    void Report() const
    {
        if (Caller) {
            // With the scene done, the map at 0.8 and the sounds at 0.4 this gives 0.5 + 0.5 * 0.4
            // = 0.7; the map's lead doesn't count until the sounds catch up.
            Caller(0.5f * Scene + 0.5f * std::min(Map, Sounds));
        }
    }
};

// Returns a callback that writes one part, picked by member pointer, and reports the total. The
// callback shares ownership of the progress, so a late call is still valid.
MapLoader::Progress ShareOf(const std::shared_ptr<LoadProgress>& progress, float LoadProgress::*part)
{
    return [progress, part](float fraction) {
        float& value = (*progress).*part;
        // Clamped and never lowered: a report of 0.3 after 0.5 leaves the part at 0.5.
        value = std::max(value, std::clamp(fraction, 0.0f, 1.0f));
        progress->Report();
    };
}

// Only root objects are searched, and the first one with the name wins, so the map scene must keep
// its "Map" node at the top level.
engine::GameObject* FindMapNode()
{
    for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
        if (root->Name() == "Map") {
            return root;
        }
    }
    return nullptr;
}

MapBase& AddMap(engine::GameObject& node, MapKind kind)
{
    switch (kind) {
    case MapKind::MapHome:
        return node.AddComponent<MapHome>();
    case MapKind::MapIsland:
        return node.AddComponent<MapIsland>();
    case MapKind::MapParty:
        return node.AddComponent<MapParty>();
    case MapKind::MapZoo:
        return node.AddComponent<MapZoo>();
    case MapKind::MapEstate:
        return node.AddComponent<MapEstate>();
    case MapKind::MapEstate2:
        return node.AddComponent<MapEstate2>();
    case MapKind::MapFarmEditor:
        return node.AddComponent<MapFarmEditor>();
    // DefMap and any kind without a case of its own end up here, so a newly added kind loads as
    // DefMap until it gets a case.
    default:
        return node.AddComponent<DefMap>();
    }
}

// An empty owner uid is turned into no value, so that the intent carries an absent owner rather
// than an empty string.
std::optional<std::string> OwnerOf(const UserMap& map)
{
    return map.OwnerUid().empty() ? std::nullopt : std::optional(map.OwnerUid());
}

// An exception_ptr can only be read by rethrowing it. A null pointer, or a thrown value that isn't
// a std::exception, gives the fixed text.
std::string DescribeLoadError(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
    }
    return "unknown error";
}

// Rejections carry an error; one without says what failed.
[[noreturn]] void RethrowLoadError(const std::exception_ptr& error, const char* what)
{
    std::rethrow_exception(error ? error : std::make_exception_ptr(std::runtime_error(what)));
}

// The game's own file that stopped the load, if that is what failed.
std::optional<std::string> DamagedFileOf(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const DamagedGameFile& damaged) {
        return damaged.File().string();
    } catch (...) {
    }
    return std::nullopt;
}

// No reload mends a damaged file: the preloader names it, or a window says it over the game.
void ShowDamagedFile(IQueryErrorScreens& screens, const std::string& file)
{
    PreloaderScreen* preloader = Game::Preloader();
    if (screens.HasPreloader() && preloader != nullptr) {
        preloader->OnDamagedFileError(file);
        return;
    }
    screens.OpenConnectionErrorWindow(std::string(GAME_FILE_DAMAGED_KEY), [] { Game::Quit(); });
}

} // namespace

// Load doesn't raise this event itself, so whoever starts a map change has to call this first for
// the handlers to hear of it.
void MapLoader::BeforeChange(const UserMap* userMap) { MapChangeEvent.Invoke(userMap); }

std::string MapLoader::ScenePathOf(const UserMap& userMap)
{
    const auto* location = userMap.GetUserMapComponent<UserMapLocationStatic>();
    const AssetsManager* assets = AssetsManager::Instance();
    // The location's scene is used only if the catalogue can be asked and knows it; a missing
    // location, manager or entry falls back to the area's scene.
    if (location != nullptr && assets != nullptr && assets->HasAddressable(location->MapScenePath())) {
        return location->MapScenePath();
    }
    return userMap.Area().ScenePath();
}

engine::Promise<void> MapLoader::Load(MapKind kind, UserMap& userMap, Progress onProgress)
{
    const int areaId = userMap.Area().Id;
    GameLogger::info("[MapLoader] Start load " + std::to_string(areaId) + " map");
    const double started = RealSeconds();
    std::optional<std::string> fromArea;
    std::optional<std::string> fromUid;
    // The old map's area and owner are copied now, because the unloading below clears the current
    // map before the intent is sent.
    const bool hadMap = Current() != nullptr;
    if (const MapBase* map = Current()) {
        fromArea = std::to_string(map->Id());
        fromUid = OwnerOf(map->UserMap());
    }
    auto progress = std::make_shared<LoadProgress>();
    progress->Caller = std::move(onProgress);
    UserMap* target = &userMap;
    // Made ahead as an already resolved promise, since one step replaces it with the real preload
    // and a later step waits on it.
    auto sounds = std::make_shared<engine::Promise<void>>(engine::Promise<void>::Resolved());
    return UnloadCurrentMap()
        // The old map's assets are let go over a frame before anything of the new one is asked for.
        .Then([this] { return UnloadAssets(); })
        .Then([this, hadMap, fromArea, fromUid, target] {
            GameLogger::debug("[MapLoader] all unloaded");
            // The first load has no area to leave, so no intent is sent.
            return hadMap ? SendChangeAreaIntent(fromArea, fromUid, *target) : engine::Promise<void>::Resolved();
        })
        .Then([this, target, progress, sounds] {
            *sounds = target->PreloadAllSounds(ShareOf(progress, &LoadProgress::Sounds)).Then([progress] {
                progress->Sounds = 1;
                progress->Report();
            });
            // The sound preload isn't returned from this step, so the scene starts loading at once
            // beside it; the wait for the sounds comes after the map is made.
            return LoadMapScene(*target, ShareOf(progress, &LoadProgress::Scene));
        })
        .Then([this, kind, target, progress] { return CreateMap(kind, *target, ShareOf(progress, &LoadProgress::Map)); })
        .Then([sounds] { return *sounds; })
        .Then([this, target, progress, areaId, started] {
            // Fills every part by hand so that the bar ends at exactly 1 even if a step never
            // reported its own end.
            progress->Scene = progress->Map = progress->Sounds = 1;
            progress->Report();
            MapAfterFullLoadEvent.Invoke(*target);
            ServerLogs::OnChangeArea(areaId, target->OwnerUid());
            GameLogger::info("[MapLoader] End load " + std::to_string(areaId) + " map by "
                + std::to_string(RealSeconds() - started) + " seconds");
        })
        .Catch([this](const std::exception_ptr& error) {
            // Handles the failure here and then throws again, so that the caller's promise rejects
            // too instead of looking like a finished load.
            OnLoadFailed(error);
            RethrowLoadError(error, "[MapLoader] The map load failed");
        });
}

void MapLoader::OnLoadFailed(const std::exception_ptr& error)
{
    GameLogger::error("[MapLoader] The map could not be loaded: " + DescribeLoadError(error));
    // Set when the failure came after CreateMap had stored its map, for instance from Init. The
    // scene name is kept, so the next UnloadCurrentMap can still unload a scene that did load.
    if (MapBase* map = Current()) {
        map->SetDisposed();
    }
    _current = {};
    _shown = false;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    IQueryErrorScreens* screens = queries != nullptr ? queries->ErrorScreens.get() : nullptr;
    if (screens == nullptr) {
        return;
    }
    std::function<void()> reload = [screens] { screens->Reload(false, true); };
    // Tested before the general case, whose button offers a reload.
    if (auto damaged = DamagedFileOf(error)) {
        ShowDamagedFile(*screens, *damaged);
        return;
    }
    // While the preloader is up the error is shown on it, with its description; during play a
    // window opens instead.
    if (screens->HasPreloader()) {
        screens->ShowPreloaderConnectionError(reload, QueryErrorType::GameLogic, DescribeLoadError(error));
    } else {
        screens->OpenConnectionErrorWindow(std::nullopt, reload);
    }
}

engine::Promise<void> MapLoader::UnloadCurrentMap()
{
    // A window left open would speak of the map that is going away.
    const Settings* settings = Game::Settings();
    WindowsController* windows = Game::Windows();
    if (Game::IsMainSceneLoaded && settings != nullptr && settings->CLEAR_WINDOWS_ON_MAP_UNLOAD && windows != nullptr) {
        windows->CloseAllScreens("unload_map");
    }
    if (MapBase* map = Current()) {
        // Marked before its scene goes, so that late events can see it:
        // MapIsland::OnUserMapObjectUpdated, for one, checks the flag.
        map->SetDisposed();
    }
    _current = {};
    _shown = false;
    if (!_mapScene) {
        return engine::Promise<void>::Resolved();
    }
    // Copied and cleared before the unload starts, so a second call doesn't ask for the same scene
    // again.
    const std::string scene = *_mapScene;
    _mapScene.reset();
    // The scene is already gone, so there is nothing to wait for.
    if (engine::SceneManager::GetSceneByName(scene) == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return engine::SceneManager::UnloadScene(scene).Completion();
}

engine::Promise<void> MapLoader::UnloadAssets()
{
    AssetsManager* assets = AssetsManager::Instance();
    // Without an assets manager or its loader there is nothing to let go, and the chain moves
    // straight on.
    return assets != nullptr && assets->Loader != nullptr ? assets->Loader->UnloadAll() : engine::Promise<void>::Resolved();
}

engine::Promise<void> MapLoader::LoadMapScene(const UserMap& userMap, Progress onProgress)
{
    const std::string path = ScenePathOf(userMap);
    // Additive loading leaves the other open scenes in place; only the scene remembered in
    // _mapScene is taken down at the next change.
    engine::AsyncOperation operation = engine::SceneManager::LoadScene(path, engine::LoadSceneMode::Additive);
    return operation.Completion().Then(
        [this, path, onProgress] {
            // Stored only on success, so a scene that failed to load is never handed to the
            // unload. The scene part is reported once, which takes the whole bar from 0 to 0.5 in
            // one step.
            _mapScene = path;
            if (onProgress) {
                onProgress(1.0f);
            }
        },
        [path](const std::exception_ptr& error) {
            GameLogger::error("Failed to load scene at address: " + path);
            RethrowLoadError(error, "[MapLoader] The map scene did not load");
        });
}

engine::Promise<void> MapLoader::CreateMap(MapKind kind, UserMap& userMap, Progress onProgress)
{
    engine::GameObject* node = FindMapNode();
    if (node == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[MapLoader] The map scene has no \"Map\" object")));
    }
    // The map's creation hook reads the model, so the model is set before it wakes.
    node->SetActive(false);
    MapBase& map = AddMap(*node, kind);
    map.SetUserMap(userMap, kind);
    node->SetActive(true);
    map.CreateRenderer();
    // Stored before Init runs, so that OnLoadFailed can find and dispose a map whose
    // initialisation rejects.
    _current = &map;
    engine::Handle<MapBase> handle(&map);
    return map.Init(std::move(onProgress)).Then([this, handle, &userMap] {
        MapBase* shown = handle.Get();
        // Init may resolve even though the map was destroyed on the way, as MapIsland's does, so
        // the handle is tested before the map is used.
        if (shown == nullptr) {
            throw std::runtime_error("[MapLoader] The map went while it was made");
        }
        MapLoadedEvent.Invoke(userMap);
        // Not waited for, and its failure is swallowed, so a camera move that breaks off can't
        // fail the load.
        shown->GoToStartPosition().Catch([](const std::exception_ptr&) {});
        // The promise may have been settled already, and it is resolved only while still pending.
        if (shown->FinishedLoadingPromise.IsPending()) {
            shown->FinishedLoadingPromise.Resolve();
        }
        _shown = true;
        // Returned so that Load also waits for the map's last step; the map already counts as
        // shown by then.
        return shown->InitAfter();
    });
}

engine::Promise<void> MapLoader::SendChangeAreaIntent(
    std::optional<std::string> fromArea, std::optional<std::string> fromUid, const UserMap& nextUserMap)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // Without a network layer the change goes on without telling the server. A request that
    // rejects has no handler here, so it fails the whole load.
    if (queries == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto operation = std::make_shared<MapChangeIntentOperation>(
        std::move(fromArea), std::move(fromUid), std::to_string(nextUserMap.Area().Id), OwnerOf(nextUserMap));
    return queries->RequestPromise(operation, true).Then([](const std::shared_ptr<BaseApiResponse>& answer) {
        // Whatever the server sends back is applied to the user's data before the new scene is
        // loaded.
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
    });
}

// Handlers of MapAfterFullLoadEvent stay subscribed.
void MapLoader::ClearEvents()
{
    MapChangeEvent.Clear();
    MapLoadedEvent.Clear();
}
