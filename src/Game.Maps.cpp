// Game's soft load and its switches between maps: the home farm, the zoo, the
// story islands, the estates, the same maps of other players, and the maps of
// the farm editor.

#include "Game.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Events/EventController.h"
#include "FarmEditor/EditorEventsSystem.h"
#include "Map/MapEvents.h"
#include "Map/MapLoader.h"
#include "Map/Story/StoryController.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Static/Areas/Area.h"
#include "Static/Areas/Areas.h"
#include "Tutors/TutorController.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/HUD/IHud.h"
#include "UI/MapLoaderView.h"
#include "User/Friends/UserFriends.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMaps.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace {

// HideByEditor and ShowByEditor pass the same key, so that the one takes back what the other did.
constexpr std::string_view EDITOR_HIDE_KEY = "editor";
// The loading screen's ids for the home farm and the zoo.
constexpr int HOME_MAP_ID = 1;
constexpr int ZOO_MAP_ID = 999;

// A switch refused while the loading screen is up: rejected, with no exception.
bool IsMapLoaderUp()
{
    // With no loading screen at all the answer is no, and the switch goes ahead.
    MapLoaderView* view = Game::MapLoaderView();
    return view != nullptr && view->IsActive();
}

// Ties one stage to its part of the bar, so that stages in a row can share it: LoadIslandMap gives
// 0 to 20 to the location's data and 20 to 100 to the map.
MapLoader::Progress ProgressBetween(float min, float max)
{
    return [min, max](float fraction) { Game::SetProgress(Utils::GetPercent(fraction, min, max)); };
}

// Throws both when the player has no maps and when the area is missing, so callers get a usable
// reference. The map stays owned by the player's data.
UserMap& MapOf(const UserData& user, int areaId)
{
    UserMap* map = user.Maps != nullptr ? (*user.Maps)[areaId] : nullptr;
    if (map == nullptr) {
        throw std::runtime_error("[Game] The player has no map of area " + std::to_string(areaId));
    }
    return *map;
}

UserStory& LocationOf(const UserData& user, int areaId)
{
    if (user.UserStories == nullptr) {
        throw std::runtime_error("[Game] The player has no story locations");
    }
    return user.UserStories->GetLocationById(areaId);
}

void UpdateHudButtons()
{
    if (IHud* hud = Game::HudOperations()) {
        hud->UpdateButtonsVisibility();
    }
}

void RaiseMapShown(const UserMap& map)
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::MapFullyLoadedAndShowedEvent(&map));
    }
}

// The exception is rethrown here only to read its text. "The editor map" with a runtime error "x"
// gives "[Game] The editor map failed: x"; a null pointer or a foreign exception type gives the
// text without a reason.
void LogError(const std::string& what, const std::exception_ptr& error)
{
    std::string text = "[Game] " + what + " failed";
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& exception) {
        text += std::string(": ") + exception.what();
    } catch (...) {
    }
    engine::Log::Write(engine::LogLevel::Error, text);
}

// The first match wins, so the order matters: the farm and the zoo go by area id before any type
// is looked at, and a UserMapStory counts as an island even if its area is an estate. What matches
// nothing becomes DefMap.
MapKind KindOf(const UserMap& userMap)
{
    const Area& area = userMap.Area();
    if (area.Id == Areas::FARM) {
        return MapKind::MapHome;
    }
    if (area.Id == Areas::ZOO) {
        return MapKind::MapZoo;
    }
    if (dynamic_cast<const UserMapStory*>(&userMap) != nullptr) {
        return MapKind::MapIsland;
    }
    if (area.IsEstate()) {
        return MapKind::MapEstate;
    }
    if (area.IsEstate2()) {
        return MapKind::MapEstate2;
    }
    if (dynamic_cast<const UserMapParty*>(&userMap) != nullptr) {
        return MapKind::MapParty;
    }
    return MapKind::DefMap;
}

} // namespace

// --- Soft load

engine::Promise<void> Game::StartSoftLoad()
{
    // Unlike StartLoad, which throws, this hands the error back as a rejected promise.
    if (_services == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[Game] A soft load needs the Game's services")));
    }
    // Handlers run before IsLoaded changes and before any reference is looked up again, so they
    // still see the state from before the load.
    if (OnStartSoftLoad.HasHandlers()) {
        OnStartSoftLoad.Invoke();
    }
    IsLoaded.SetValue(false);
    PreInit(true);
    engine::Handle<Game> self(this);
    // The returned promise resolves once OnSoftLoadComplete has run. It does not wait for the
    // checks started there; their end is announced by OnFinishSoftLoad.
    return InitializePreloader(false)
        .Then([self] { return self ? self->MakeDataLoader(true, true) : engine::Promise<void>::Resolved(); })
        .Then([] { return Utils::NextFrame(FRAMES_BEFORE_COMPLETION); })
        .Then([self] {
            if (Game* game = self.Get()) {
                game->OnSoftLoadComplete();
            }
        });
}

// The lighter counterpart of OnLoadComplete: the HUD only refreshes its buttons instead of being
// initialized, and neither the idle controller nor the friends are loaded again.
void Game::OnSoftLoadComplete()
{
    engine::Log::Write(engine::LogLevel::Info, "OnSoftLoadComplete");
    ServerLogs::SoftLoadGame();
    if (Mobile != nullptr) {
        Mobile->Purchases->OnGameLoad();
    }
    if (User != nullptr) {
        User->OnLoad();
    }
    UpdateHudButtons();
    IsLoaded.SetValue(true);
    StartSupportAnswerRequest();
    // In the editor the soft load is over here; the player checks and FinishAfterLoad are for the
    // game alone.
    if (BuildSettings::GameType() == GameTypeEnum::FarmEditor) {
        return;
    }
    engine::Handle<Game> self(this);
    RunChecksAfterLoad()
        .Then([] { return Utils::NextFrame(FRAMES_BETWEEN_CHECKS); })
        .Then([self] { return self ? self->FinishAfterLoad(true) : engine::Promise<void>::Resolved(); })
        .Done();
}

// --- Shared steps

engine::Promise<void> Game::ShowMapLoader(int mapId) const
{
    ::MapLoaderView* view = MapLoaderView();
    // Without a loading screen the step counts as done, so a map switch still runs.
    return view != nullptr ? view->Show(mapId) : engine::Promise<void>::Resolved();
}

engine::Promise<void> Game::HideMapLoader() const
{
    ::MapLoaderView* view = MapLoaderView();
    return view != nullptr ? view->Hide() : engine::Promise<void>::Resolved();
}

void Game::ClosePanels()
{
    if (FloatingPanelsManager* panels = FloatingPanels()) {
        if (VariablePanelLoader* host = panels->VariablePanelInstance()) {
            host->CloseAll();
        }
    }
}

// Null stands for the current player. The result is a reference to the caller's object or to the
// one User holds, not a copy, and a missing player throws.
const UserData& Game::CurrentOr(const UserData* user)
{
    if (user != nullptr) {
        return *user;
    }
    if (User == nullptr) {
        throw std::logic_error("[Game] A map switch needs a current player");
    }
    return *User;
}

// The previous friend subscription is dropped on every switch that comes here, also on the way
// home. Info is then loaded only for another player; for the current one the promise is already
// resolved.
engine::Promise<void> Game::FriendInfo(const UserData& user)
{
    if (User == nullptr || User->Friends == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    User->Friends->UnsubscribeFriendsInfo();
    return user.IsCurrent() ? engine::Promise<void>::Resolved() : User->Friends->LoadFriendInfo(user);
}

// --- Switches

engine::Promise<void> Game::GoToUserFarm(const UserData* user)
{
    if (IsMapLoaderUp()) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    // Played after the refusal above, so a refused switch makes no sound.
    PlaySoundFarmIn();
    engine::Promise<void> result;
    const UserData& target = CurrentOr(user);
    // The request starts now and is awaited only after the loading screen is up, so the two run
    // side by side.
    engine::Promise<void> friendInfo = FriendInfo(target);
    ClosePanels();
    // The chain keeps this plain pointer to its last step, so the target's data must live until
    // the map event is raised.
    UserMap* farm = &MapOf(target, Areas::FARM);
    // Only the player's own map is passed on; for a visit to someone else the loader gets null.
    MapLoader->BeforeChange(target.IsCurrent() ? farm : nullptr);
    engine::Handle<Game> self(this);
    ShowMapLoader(HOME_MAP_ID)
        .Then([friendInfo] { return friendInfo; })
        .Then([farm] { return MapLoader->Load(MapKind::MapHome, *farm, ProgressBetween(0, 100)); })
        .Then([self] {
            // These steps run while the loading screen still covers the map, so the buttons are up
            // to date when it goes away.
            PlaySoundFarmOut();
            if (TutorController* tutor = Tutor()) {
                tutor->CheckHelicopterTutor();
            }
            UpdateHudButtons();
            return self ? self->HideMapLoader() : engine::Promise<void>::Resolved();
        })
        .Then([result, farm]() mutable {
            // Resolved once the loading screen is hidden, and before the tutor check and the map
            // event. GoToUserZoo checks the tutor first.
            result.Resolve();
            if (TutorController* tutor = Tutor()) {
                tutor->Check();
            }
            RaiseMapShown(*farm);
        })
        .Done();
    return result;
}

// Takes the same path as GoToUserFarm, without its sounds and its helicopter tutor.
engine::Promise<void> Game::GoToUserZoo(const UserData* user)
{
    if (IsMapLoaderUp()) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    engine::Promise<void> result;
    const UserData& target = CurrentOr(user);
    engine::Promise<void> friendInfo = FriendInfo(target);
    ClosePanels();
    // As with the farm, a player without this map makes MapOf throw straight at the caller.
    UserMap* zoo = &MapOf(target, Areas::ZOO);
    MapLoader->BeforeChange(target.IsCurrent() ? zoo : nullptr);
    engine::Handle<Game> self(this);
    ShowMapLoader(ZOO_MAP_ID)
        .Then([friendInfo] { return friendInfo; })
        .Then([zoo] { return MapLoader->Load(MapKind::MapZoo, *zoo, ProgressBetween(0, 100)); })
        .Then([self] {
            UpdateHudButtons();
            return self ? self->HideMapLoader() : engine::Promise<void>::Resolved();
        })
        .Then([result, zoo]() mutable {
            // The tutor is checked before the promise resolves, so it has had its turn when the
            // caller goes on.
            if (TutorController* tutor = Tutor()) {
                tutor->Check();
            }
            result.Resolve();
            RaiseMapShown(*zoo);
        })
        .Done();
    return result;
}

engine::Promise<void> Game::GoToUserIslandMap(int mapId)
{
    if (IsMapLoaderUp()) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    engine::Promise<void> result;
    // A map the player does not have is logged like a failed load, not thrown at the caller.
    try {
        // The promise is passed by value, yet its copies share one state: resolving the copy in
        // LoadIslandMap resolves the one returned here.
        LoadIslandMap(mapId, result);
    } catch (...) {
        LogError("GoToUserIslandMap", std::current_exception());
    }
    return result;
}

// Works for the current player only, since CurrentOr gets null. Errors thrown before the chain
// starts are caught by GoToUserIslandMap, later ones by the chain's own handler.
void Game::LoadIslandMap(int mapId, engine::Promise<void> result)
{
    const UserData& player = CurrentOr(nullptr);
    // Looked up before the panels are closed, so a missing map leaves them as they are.
    UserMap* map = &MapOf(player, mapId);
    ClosePanels();
    MapLoader->BeforeChange(map);
    UserStory& location = LocationOf(player, mapId);
    engine::Handle<Game> self(this);
    // The loading screen and the location's data start together, and the map follows when both are
    // done, as its load builds on that data.
    engine::Promise<void>::All({ShowMapLoader(mapId), StoryController->LoadLocationData(location, ProgressBetween(0, 20))})
        .Then([map] {
            // Party maps travel the same way as islands; the area alone decides the kind.
            MapKind kind = map->Area().IsParty() ? MapKind::MapParty : MapKind::MapIsland;
            return MapLoader->Load(kind, *map, ProgressBetween(20, 100));
        })
        .Then([self] {
            UpdateHudButtons();
            return self ? self->HideMapLoader() : engine::Promise<void>::Resolved();
        })
        .Then([result, map]() mutable {
            // The caller is released first, and the event that the map is shown follows.
            result.Resolve();
            RaiseMapShown(*map);
        })
        .Catch([](const std::exception_ptr& error) { LogError("GoToUserIslandMap", error); });
}

engine::Promise<void> Game::GoToUserEstate(const UserData* user, int mapId)
{
    if (IsMapLoaderUp()) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    // Lookups that throw are logged and answered with a resolved promise, so callers cannot tell
    // from the promise whether the estate was really shown.
    try {
        return LoadEstate(CurrentOr(user), mapId);
    } catch (...) {
        LogError("GoToUserEstate", std::current_exception());
        return engine::Promise<void>::Resolved();
    }
}

engine::Promise<void> Game::LoadEstate(const UserData& target, int mapId)
{
    engine::Promise<void> friendInfo = FriendInfo(target);
    // Location and map are both looked up before anything is closed or the loader is told, so a
    // missing one leaves the current map in place.
    UserStory& location = LocationOf(target, mapId);
    UserMap* map = &MapOf(target, mapId);
    ClosePanels();
    MapLoader->BeforeChange(target.IsCurrent() ? map : nullptr);
    engine::Handle<Game> self(this);
    // The location's data reports no progress here, unlike on the islands, so the map load below
    // has the whole bar from 0 to 100.
    return engine::Promise<void>::All({ShowMapLoader(mapId), StoryController->LoadLocationData(location)})
        .Then([friendInfo] { return friendInfo; })
        .Then([map] {
            // Only the two estate kinds are possible here: whatever is not of the second kind
            // loads as the first.
            MapKind kind = map->Area().IsEstate2() ? MapKind::MapEstate2 : MapKind::MapEstate;
            return MapLoader->Load(kind, *map, ProgressBetween(0, 100));
        })
        .Then([self] {
            UpdateHudButtons();
            return self ? self->HideMapLoader() : engine::Promise<void>::Resolved();
        })
        .Then([map] { RaiseMapShown(*map); })
        .Catch([](const std::exception_ptr& error) { LogError("GoToUserEstate", error); });
}

// Only loads the map: no loading screen, no closing of panels and no map event, which are left to
// the caller. A missing map comes back as a rejected promise instead of the exception MapOf would
// throw.
engine::Promise<void> Game::LoadMap(int mapId, const UserData* user)
{
    const UserData& target = CurrentOr(user);
    UserMap* map = target.Maps != nullptr ? (*target.Maps)[mapId] : nullptr;
    if (map == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[Game] The player has no map of area " + std::to_string(mapId))));
    }
    return LoadMap(*map);
}

engine::Promise<void> Game::LoadMap(UserMap& userMap)
{
    // The loader reports a fraction and SetProgress takes percent: 0.25 becomes 25.
    return MapLoader->Load(KindOf(userMap), userMap, [](float fraction) { SetProgress(fraction * 100.0f); });
}

// --- Farm editor

void Game::HideByEditor()
{
    // The HUD is hidden under the editor's key and its content is switched off as well;
    // ShowByEditor has to undo both.
    if (IHud* hud = HudOperations()) {
        hud->Hide(EDITOR_HIDE_KEY);
        hud->SetContentActive(false);
    }
}

void Game::ShowByEditor()
{
    if (IHud* hud = HudOperations()) {
        hud->Show(EDITOR_HIDE_KEY);
        hud->SetContentActive(true);
    }
}

engine::Promise<void> Game::GoToEditorMap(const std::string& jsonData)
{
    // The HUD goes away before the data is read, so it is not seen while the map loads.
    HideByEditor();
    engine::Handle<Game> self(this);
    return StoryController->EditorLoad(jsonData).Then([self](UserMap* userMap) {
        // A null map, or a Game that is gone, ends the chain quietly: nothing is loaded and no
        // error is raised.
        return self && userMap != nullptr ? self->GoToEditorMap(*userMap) : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> Game::GoToTestMap(const std::string& jsonData)
{
    // A test is played like the real game, so the HUD comes back before the map is loaded.
    ShowByEditor();
    engine::Handle<Game> self(this);
    return StoryController->EditorLoad(jsonData).Then([self](UserMap* userMap) {
        return self && userMap != nullptr ? self->TestEditorMap(*userMap) : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> Game::GoToEditorMap(UserMap& userMap) { return LoadEditorMap(userMap, false); }

engine::Promise<void> Game::TestEditorMap(UserMap& userMap) { return LoadEditorMap(userMap, true); }

// Shared by editing and testing. The map is captured by reference in later steps, so it must
// outlive the whole chain.
engine::Promise<void> Game::LoadEditorMap(UserMap& userMap, bool test)
{
    ClosePanels();
    MapLoader->BeforeChange(&userMap);
    engine::Handle<Game> self(this);
    return ShowMapLoader(userMap.Area().Id)
        .Then([&userMap] {
            AssetsManager* assets = AssetsManager::Instance();
            // A catalogue is fetched only if the map names one and the assets have a loader. It
            // must come before the map load, which may need its content.
            if (!userMap.CatalogFile || assets == nullptr || assets->Loader == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // The map loads whether or not its catalogue came.
            return assets->Loader->LoadAdditionContentCatalog(*userMap.CatalogFile, ProgressBetween(0, 10))
                .Catch([](const std::exception_ptr& error) { LogError("The editor map's catalogue", error); });
        })
        .Then([self, &userMap, test] {
            if (!self) {
                return engine::Promise<void>::Resolved();
            }
            // A test loads the map under the kind KindOf finds, as in the game; editing uses the
            // editor's own kind and goes on at 10, where the catalogue's part of the bar ends.
            return test ? self->LoadMap(userMap) : MapLoader->Load(MapKind::MapFarmEditor, userMap, ProgressBetween(10, 100));
        })
        .Then([self] { return self ? self->HideMapLoader() : engine::Promise<void>::Resolved(); })
        .Then([] { EditorEventsSystem::InvokeMapLoaded(); })
        .Catch([](const std::exception_ptr& error) { LogError("The editor map", error); });
}
