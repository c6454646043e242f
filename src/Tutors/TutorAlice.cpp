/*
 * Runs in two parts that share the alice handle. On the player's farm, Start and each later load
 * of that farm find or create the character and set her up. On her own farm, RunAliceFarmPart
 * points the handle at the character there and arms the window listener. Once a market screen
 * closes with her stall sold out, the alarms go, the setting is written and the tutorial has
 * itself disposed.
 */
#include "Tutors/TutorAlice.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObjects/MapObjectMarket.h"
#include "Map/MapObjects/MapObjectTutorPers.h"
#include "Static/Settings.h"
#include "Tutors/TutorThought.h"
#include "Tutors/TutorPersHold.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/Market/UserMarket.h"
#include "User/Market/UserMarketSlot.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace {

std::shared_ptr<UserData> AliceRecord()
{
    return Game::AllUsers != nullptr ? Game::AllUsers->GetByUid(std::string(UserData::FAKE_FRIEND_UID)) : nullptr;
}

bool NoAliceSlotSells(const UserMarket* market)
{
    // No market and no slots both count as sold out, since none_of is true for an empty range.
    // Null slots are skipped: one null slot and one still selling give false.
    return market == nullptr
        || std::none_of(market->Slots.begin(), market->Slots.end(),
            [](const std::shared_ptr<UserMarketSlot>& slot) { return slot != nullptr && slot->IsSelling(); });
}

// The screen drops a neighbour's stall as it closes: the stall it showed still tells what was left.
bool WasShownAliceStallEmpty(const MarketScreen& screen)
{
    const std::shared_ptr<UserData> neighbour = AliceRecord();
    // The screen may have shown another user's stall, which says nothing about hers; her stored
    // market decides then. Closing the player's own market can therefore end the tutorial too.
    if (neighbour != nullptr && screen.CurrentUserData == neighbour && screen.CurrentMarket != nullptr) {
        return NoAliceSlotSells(screen.CurrentMarket.get());
    }
    return TutorAlice::IsAliceMarketEmpty();
}

} // namespace

bool TutorAlice::IsAtHome() { return TutorPersHold::IsOwnFarm(); }

void TutorAlice::Start()
{
    const ::Settings* settings = Game::Settings();
    // Missing settings do not switch the tutorial off; it takes loaded settings with the flag set.
    if (!IsAtHome() || (settings != nullptr && settings->ALISA_ALARM_DISABLED)) {
        TutorThought::DisposeTutor(this);
        return;
    }
    // The flag is set at the end of the first run, so a second Start sets the character up again
    // but does not subscribe again.
    if (!tutorStarted && Game::MapLoader != nullptr) {
        _onMapLoad = Game::MapLoader->MapLoadedEvent.Subscribe(_alive.Wrap([this](const UserMap& map) { OnMapLoad(map); }));
    }
    RunPlayerHomePart();
    tutorStarted = true;
}

void TutorAlice::RunPlayerHomePart()
{
    CreateAliceIfNeed();
    if (MapObjectTutorPers* character = alice.Get()) {
        character->InitAtPlayerHome();
    }
}

// The map's own character comes first, then the one already held if it stands on this very map,
// and only then is a new one made. The container test matters after a visit to her farm, when the
// handle may still point at the character there.
void TutorAlice::CreateAliceIfNeed()
{
    MapHome* home = TutorPersHold::HomeMap();
    if (home == nullptr) {
        return;
    }
    if (home->Alice) {
        alice = home->Alice;
        return;
    }
    // One of her per map: a second start on the same farm takes the one made before.
    if (const MapObjectTutorPers* made = alice.Get(); made != nullptr && made->Container() == home) {
        return;
    }
    auto& character = home->CreateIsoObject<MapObjectTutorPers>(MapObjectTutorPers::SIZE);
    home->AddChild(character);
    alice = &character;
}

void TutorAlice::OnMapLoad(const UserMap&)
{
    // A load of another map changes nothing, and the listener stays for the return home.
    if (IsAtHome()) {
        RunPlayerHomePart();
    }
}

void TutorAlice::RunAliceFarmPart(MapObjectTutorPers& character)
{
    // Set before the early return below, so the handle follows the character of the latest visit
    // even when the listener is already armed.
    alice = &character;
    // Every visit of her farm arms the listener; one is enough.
    if (!_onWindowClosed.IsDisposed()) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        _onWindowClosed = windows->WindowClosedEvent.Subscribe(
            _alive.Wrap([this](AbstractWindow* window) { Windows_WindowClosedEvent(window); }));
    }
}

void TutorAlice::Windows_WindowClosedEvent(AbstractWindow* window)
{
    const auto* screen = dynamic_cast<const MarketScreen*>(window);
    if (screen == nullptr || !WasShownAliceStallEmpty(*screen)) {
        return;
    }
    // The tutorial ends once, so the listener goes before the rest is cleared. Both alarms are
    // optional: the character or the panel may never have been made or may be gone.
    _onWindowClosed.Dispose();
    if (MapObjectTutorPers* character = alice.Get()) {
        character->RemoveAlarm();
    }
    if (UiPanelBase* alarm = marketAlarm.Get()) {
        alarm->Close();
    }
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasAliceTutor(1);
    }
    _onMapLoad.Dispose();
    // Comes last, after the setting is written, and no member is used after it.
    TutorThought::DisposeTutor(this);
}

bool TutorAlice::IsAliceMarketEmpty()
{
    const std::shared_ptr<UserData> neighbour = AliceRecord();
    return NoAliceSlotSells(neighbour != nullptr ? neighbour->Market.get() : nullptr);
}

void TutorAlice::AddMarketAlarm()
{
    MapBase* map = Game::Map();
    MapObjectMarket* market = map != nullptr ? map->GetByType<MapObjectMarket>() : nullptr;
    FloatingPanelsManager* panels = Game::FloatingPanels();
    if (market == nullptr || panels == nullptr) {
        return;
    }
    // The panel arrives later and the tap later still, so the market is held by handle; if it has
    // gone by then, the tap does nothing.
    const engine::Handle<MapObjectMarket> target(market);
    panels->SpawnAlarmPanel(*market).Done(
        _alive.Wrap([this, target](const FloatingPanelsManager::Panel& panel) {
            // Kept even when the panel has no button, so that the end of the tutorial can still
            // close it.
            marketAlarm = panel;
            BasicButton* button = panel ? panel->GetGameObject().GetComponentInChildren<BasicButton>(true) : nullptr;
            if (button != nullptr) {
                _marketAlarmTap = button->onClick().Subscribe([target](const engine::Unit&) {
                    if (MapObjectMarket* tapped = target.Get()) {
                        tapped->OnClick();
                    }
                });
            }
        }),
        [](const std::exception_ptr&) {});
}

void TutorAlice::Dispose(bool)
{
    // The flag is not used, because the setting is written where the tutorial ends. Without these
    // calls a map load or a closed window could still act on a tutorial that is over.
    _onMapLoad.Dispose();
    _onWindowClosed.Dispose();
    _marketAlarmTap.Dispose();
}
