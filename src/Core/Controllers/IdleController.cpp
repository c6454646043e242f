/*
 * Keeps a one-second clock running while the player may need help, and calls OnIdle once the time
 * since the last activity passes the limit for the current map. OnLoad sets up listeners that last
 * until Free, while a second set belongs to the loaded map and is rebuilt on load and dropped on
 * unload. Windows, floating panels and lost focus stop the clock. Restarts go through
 * TryStartTimer, which checks the conditions again, so an event handler may call it without
 * knowing the rest of the state.
 */
#include "Core/Controllers/IdleController.h"

#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapIsland.h"
#include "Map/MapLoader.h"
#include "Map/RoadObstacleSearch.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"

namespace {

// Falls back to a default-constructed Settings while the game has none, so callers can read limits
// without a null check.
const Settings& IdleSettings()
{
    static const Settings defaults;
    const Settings* settings = Game::Settings();
    return settings != nullptr ? *settings : defaults;
}

bool OnOwnFarm(const MapBase* map) { return map != nullptr && map->IsFarm() && map->IsHome(); }

// A missing user or level counts as level 0, which is below any positive IDLE_FARM_LEVEL, so such
// a player is treated as a beginner.
int IdlePlayerLevel()
{
    return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
}

} // namespace

// During destruction the virtual call resolves to this class's Free, so an override in a derived
// class does not run here.
IdleController::~IdleController() { Free(); }

// The limit OnTick compares with. The 0 for other maps does not switch the clock off by itself;
// NeedAnyHelp does that, because it is false there and TryStartTimer then returns.
int IdleController::IDLE_TIME()
{
    const MapBase* map = Game::Map();
    if (map == nullptr) {
        return 0;
    }
    if (map->IsFarm()) {
        return IdleSettings().IDLE_FARM_TIME;
    }
    return map->IsStory() ? IdleSettings().IDLE_ISLAND_TIME : 0;
}

// The level limit is exclusive: with IDLE_FARM_LEVEL at 10, level 9 gets help and level 10 does
// not.
bool IdleController::NeedFarmIdleHelp()
{
    return OnOwnFarm(Game::Map()) && TutorHand::CurrentOppenedHands() == 0 && IdlePlayerLevel() < IdleSettings().IDLE_FARM_LEVEL;
}

bool IdleController::NeedIslandIdleHelp()
{
    const auto* island = dynamic_cast<const MapIsland*>(Game::Map());
    return island != nullptr && island->IsStory() && island->UserStory != nullptr
        && island->UserStory->AreaId < IdleSettings().IDLE_ISLAND;
}

// There is no level limit here, so on the player's own farm NeedAnyHelp holds at every level while
// no tutorial is active.
bool IdleController::NeedFarmIdleWindow()
{
    const TutorController* tutor = Game::Tutor();
    return OnOwnFarm(Game::Map()) && (tutor == nullptr || !tutor->HasAnyActiveTutor());
}

MapObjectStory* IdleController::GetRoadMapObjectToRemove()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? RoadObstacleSearch(*map).GetRoadMapObjectToRemove() : nullptr;
}

void IdleController::OnLoad()
{
    if (!NeedAnyHelp()) {
        return;
    }
    // A map that is already present may have sent its load event before the subscription below, so
    // it is handled directly.
    if (Game::Map() != nullptr) {
        OnMapLoad();
    }
    if (MapLoader* loader = Game::MapLoader.get()) {
        _lastingListeners.Add(loader->MapAfterFullLoadEvent.Subscribe([this](const UserMap&) { OnMapLoad(); }));
        _lastingListeners.Add(loader->MapChangeEvent.Subscribe([this](const UserMap*) { OnMapUnload(); }));
    }
    if (WindowsController* windows = Game::Windows()) {
        _lastingListeners.Add(windows->WindowOpenEvent.Subscribe([this](AbstractWindow*) { StopTimer(); }));
        _lastingListeners.Add(windows->WindowClosedEvent.Subscribe([this](AbstractWindow*) {
            // The check waits a frame, so it reads CurrentScreen after the close event has been
            // handled. The wait is in no listener list; _alive ties the callback to this object
            // instead.
            engine::Waits::NextFrame().Done(_alive.Wrap([this] { TryStartTimer(); }));
        }));
    }
    if (::GameReloader* reloader = Game::GameReloader()) {
        _lastingListeners.Add(reloader->ApplicationFocus.Subscribe([this] { OnFocus(); }));
        _lastingListeners.Add(reloader->ApplicationUnFocus.Subscribe([this] { OnUnFocus(); }));
    }
}

void IdleController::Free()
{
    // Cleared before RemoveHand, so that closing the hand finds no clean-up to run.
    _freeCallback = nullptr;
    RemoveHand();
    _lastingListeners.Clear();
    RemoveMapListeners();
    StopTimer();
}

void IdleController::OnMapLoad()
{
    // Set before the early return, so a later TryStartTimer can still start the clock once help
    // becomes needed.
    _mapLoaded = true;
    if (!NeedAnyHelp()) {
        return;
    }
    // Clearing first keeps a repeated load from subscribing twice, which can happen when OnLoad
    // has already handled this map.
    RemoveMapListeners();
    AddMapListeners();
    TryStartTimer();
}

void IdleController::OnMapUnload()
{
    // Keeps a window closing or focus returning between two maps from starting the clock.
    _mapLoaded = false;
    RemoveHand();
    RemoveMapListeners();
    StopTimer();
}

void IdleController::AddMapListeners()
{
    MapBase* map = Game::Map();
    if (IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr) {
        _mapListeners.Add(viewPort->ChangeViewPortEvent.Subscribe([this, port = engine::Handle<IsoViewPort>(viewPort)] {
            // Only a change made while dragging counts as activity; other viewport changes leave
            // the clock alone.
            if (port.Get() != nullptr && port->IsDrag()) {
                OnActivity();
            }
        }));
    }
    if (IsoBaseTouchController* touch = map != nullptr ? map->DefTouchController.Get() : nullptr) {
        _mapListeners.Add(touch->OnWorldPointClickEvent.Subscribe([this](engine::Vector3) { OnActivity(); }));
    }
    if (FloatingPanelsManager* panels = Game::FloatingPanels()) {
        _mapListeners.Add(panels->PanelOpenEvent.Subscribe([this](UiPanelBase*) { StopTimer(); }));
        _mapListeners.Add(panels->PanelClosedEvent.Subscribe([this](UiPanelBase*) { TryStartTimer(); }));
    }
}

void IdleController::RemoveMapListeners() { _mapListeners.Clear(); }

void IdleController::TryStartTimer()
{
    if (!_mapLoaded || !NeedAnyHelp()) {
        return;
    }
    const WindowsController* windows = Game::Windows();
    const AbstractWindow* screen = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    // A screen that is already closing does not hold the clock back.
    if (screen != nullptr && !screen->IsClosing()) {
        return;
    }
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (panels != nullptr && panels->VariablePanelInstance() != nullptr && panels->VariablePanelInstance()->HasOppenedPanels()) {
        return;
    }
    StartTimer();
}

void IdleController::StartTimer()
{
    // Disposes a running interval first, so there is never more than one, and the idle time starts
    // again from zero.
    StopTimer();
    GameLogger::debug(std::string(TAG) + " StartTimer");
    _timer = engine::FrameStreams::Interval(1.0f, _alive.Wrap([this] { OnTick(); }));
    _lastActionTime = engine::Time::Now();
}

void IdleController::StopTimer()
{
    if (!_timer.has_value()) {
        return;
    }
    GameLogger::debug(std::string(TAG) + " StopTimer");
    _timer->Dispose();
    _timer.reset();
}

void IdleController::OnTick()
{
    // With a limit of 10, a gap of exactly 10 still waits and the next tick fires, so help can
    // come about a second late.
    if (engine::Time::Now() - _lastActionTime <= IDLE_TIME()) {
        return;
    }
    OnIdle();
    // OnIdle may have stopped the clock, for example by opening a window. If it still runs, a full
    // new wait begins; otherwise the next tick would call OnIdle again.
    if (_timer.has_value()) {
        _lastActionTime = engine::Time::Now();
    }
}

void IdleController::OnActivity()
{
    if (_timer.has_value()) {
        _lastActionTime = engine::Time::Now();
    }
}

void IdleController::OnFocus()
{
    const bool loaded = Game::IsLoaded.Value();
    engine::Log::Write(engine::LogLevel::Debug, std::string(TAG) + "OnApplicationFocus " + (loaded ? "True" : "False"));
    _lastActionTime = engine::Time::Now();
    if (loaded) {
        TryStartTimer();
    }
}

void IdleController::OnUnFocus()
{
    const bool loaded = Game::IsLoaded.Value();
    engine::Log::Write(engine::LogLevel::Debug, std::string(TAG) + "OnApplicationUnFocus " + (loaded ? "True" : "False"));
    _lastActionTime = engine::Time::Now();
    if (loaded) {
        StopTimer();
    }
}
