/*
 * Init takes the running party, subscribes to its events and waits for the party start before it
 * queues the guests. Spawning runs along one promise chain, PersSpawnPromise, so guests from the
 * start, from NewGuest and from StageChanged line up in order. SpawnGuest announces the new object
 * with GuestSpawned, and OnGuestSpawned uses that to answer the GetGuest calls still held in
 * _guestWaiters. ShowGuestCanComplete relies on the same wait to reach a guest who is not on the
 * map yet.
 */
#include "Map/MapParty.h"

#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapObjectPartyFactory.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/PartyAction.h"
#include "UI/OffersController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserMapPartyPlayerComponent.h"
#include "User/Map/UserMapParty.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr float SHOW_GUEST_SECONDS = 1.0f;

// The file's parameter text may be no number: such an action starts no party.
bool IsPartyStartAction(const PartyAction& action)
{
    try {
        // Reading the type may throw on text that is no number; catching it here lets the search
        // go on to the next action.
        return action.ActionType() == PartyAction::EActionType::PartyStart;
    } catch (const std::invalid_argument& error) {
        GameLogger::error(std::string("[MapParty] ") + error.what());
        return false;
    }
}

// The first party start among the post actions of the location's quests, in order.
const PartyAction* FindPartyStart(const UserQuestsLocation& quests, const UserQuestLocation*& quest)
{
    for (const auto& candidate : quests.AllQuests) {
        if (candidate == nullptr || candidate->QuestStatic == nullptr) {
            continue;
        }
        for (const auto& action : candidate->QuestStatic->PostActions) {
            const auto* partyAction = dynamic_cast<const PartyAction*>(action.get());
            if (partyAction != nullptr && IsPartyStartAction(*partyAction)) {
                // Written only on a match, so a caller must check the returned action before it
                // touches quest.
                quest = candidate.get();
                return partyAction;
            }
        }
    }
    return nullptr;
}

} // namespace

UserMapParty* MapParty::PartyMap() const { return dynamic_cast<UserMapParty*>(&UserMap()); }

void MapParty::CreateFactory() { Factory = std::make_unique<MapObjectPartyFactory>(*this); }

bool MapParty::HasParty(const char* what) const
{
    if (party != nullptr) {
        return true;
    }
    GameLogger::warning(std::string("[MapParty] No party offer is running: ") + what + " ignored");
    return false;
}

engine::Promise<void> MapParty::Init(Progress onProgress)
{
    party = OffersController::GetStoryOfferParty();
    // The flag keeps a second Init from registering the same listeners twice.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<PartyEvents::NewGuest>(this, &MapParty::OnNewTask));
        EventController::AddListener(EventController::EventDelegate<PartyEvents::StageChanged>(this, &MapParty::OnStageChanged));
        EventController::AddListener(EventController::EventDelegate<PartyEvents::GuestSpawned>(this, &MapParty::OnGuestSpawned));
        _listening = true;
    }
    engine::Handle<MapParty> self(this);
    return MapBase::Init(std::move(onProgress)).Then([self] {
        MapParty* map = self.Get();
        if (map == nullptr) {
            return;
        }
        map->CreateComponents();
        map->RunDefaultScripts();
        // The components and default scripts above run with or without a party; only the guests
        // need one.
        if (!map->HasParty("its guests are")) {
            return;
        }
        // WaitPartyStart writes the flag through a reference, and the callback reads it after this
        // lambda may have returned. The shared pointer keeps it alive until then.
        auto isInit = std::make_shared<bool>(true);
        map->WaitPartyStart(*isInit).Then([self, isInit] {
            if (MapParty* started = self.Get()) {
                started->CreateGuests(*isInit);
            }
        });
    });
}

void MapParty::CreateComponents()
{
    AddMapComponent<MapQuestComponent>();
    AddMapComponent<MapDeferredsComponent>();
}

void MapParty::RunDefaultScripts()
{
    for (MapObjectPersComponent* character : GetComponentsInChildren<MapObjectPersComponent>()) {
        character->RunDefaultScript();
    }
}

engine::Promise<void> MapParty::WaitPartyStart(bool& isInit) const
{
    isInit = true;
    const auto* quests = UserMap().GetUserMapComponent<UserMapQuestComponent>();
    const UserQuestLocation* quest = nullptr;
    // Three outcomes follow: no start action resolves at once with isInit true, a completed quest
    // resolves at once with isInit false, and an open quest resolves with its action's
    // ExecutePromise and isInit true.
    const PartyAction* start = quests != nullptr && quests->UserQuests != nullptr ? FindPartyStart(*quests->UserQuests, quest) : nullptr;
    if (start == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (quest->IsCompleted()) {
        isInit = false;
        return engine::Promise<void>::Resolved();
    }
    return start->ExecutePromise;
}

void MapParty::CreateGuests(bool isInit)
{
    // Checked again because the party start may come long after Init.
    if (!HasParty("its guests are")) {
        return;
    }
    for (const std::shared_ptr<PartyGuest>& guest : party->Guests()) {
        CreateGuest(guest, isInit);
    }
}

void MapParty::CreateGuest(std::shared_ptr<const PartyGuest> partyGuest, bool widthDelay)
{
    // The first guest has no tail to wait for and hangs on a resolved promise instead.
    engine::Promise<void> tail = PersSpawnPromise.value_or(engine::Promise<void>::Resolved());
    engine::Handle<MapParty> self(this);
    // The new link replaces the tail, so a later call waits for this guest. Three guests queued
    // together with the delay spawn at about 0, 1.5 and 3 seconds; without it each link resolves
    // at once and they follow directly.
    PersSpawnPromise = tail.Then([self, partyGuest = std::move(partyGuest), widthDelay] {
        MapParty* map = self.Get();
        if (map == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        map->SpawnGuest(partyGuest, widthDelay);
        // The wait comes after the spawn, so it holds back the next guest and not this one.
        return widthDelay ? Utils::Wait(GUEST_SPAWN_INTERVAL) : engine::Promise<void>::Resolved();
    });
}

void MapParty::SpawnGuest(const std::shared_ptr<const PartyGuest>& partyGuest, bool isFirstInit)
{
    auto& guest = CreateIsoObject<MapObjectPartyGuest>({1, 1});
    guest.Init(partyGuest, isFirstInit);
    AddChild(guest);
    // Only a guest with a character component has a script to resume.
    if (guest.HasMapComponent<MapObjectPersComponent>()) {
        engine::Handle<MapObjectPartyGuest> handle(&guest);
        // The script resumes half a second after the content has loaded, and the guest may be
        // removed in between, hence the handle.
        guest.LoadContentPromise.Then([] { return Utils::Wait(RESUME_SCRIPT_DELAY); }).Then([handle] {
            MapObjectPartyGuest* loaded = handle.Get();
            MapObjectPersComponent* character = loaded != nullptr ? loaded->GetMapComponent<MapObjectPersComponent>() : nullptr;
            // A script locked during the wait is left alone.
            if (character != nullptr && !loaded->IsScriptLocked) {
                character->ResumeCurrentScript();
            }
        });
    }
    // Sent after AddChild, because OnGuestSpawned looks for the guest among the map's objects and
    // ignores one it cannot find there.
    EventController::TriggerEvent(PartyEvents::GuestSpawned(&guest));
}

std::vector<MapObjectPartyGuest*> MapParty::Guests() const
{
    // Collected anew on each call, so no separate list of guests has to be kept in step with the
    // map.
    std::vector<MapObjectPartyGuest*> guests;
    for (MapObject* object : MapObjects()) {
        if (auto* guest = dynamic_cast<MapObjectPartyGuest*>(object)) {
            guests.push_back(guest);
        }
    }
    return guests;
}

void MapParty::OnNewTask(const PartyEvents::NewGuest& e)
{
    if (!HasParty("a new guest is")) {
        return;
    }
    // The event may concern another party; only guests of the one taken at Init are queued.
    if (e.Guest != nullptr && e.Guest->Party == party.get()) {
        CreateGuest(e.Guest, true);
    }
}

void MapParty::OnStageChanged(const PartyEvents::StageChanged& e)
{
    if (!HasParty("a stage change is")) {
        return;
    }
    // Goes on only for this party's own progress, at the main-guest stage, and when the party has
    // a main guest.
    if (e.Progress == nullptr || e.Progress != party->Progress || !e.Progress->IsStageMainGuest() || party->MainGuest() == nullptr) {
        return;
    }
    const std::vector<MapObjectPartyGuest*> guests = Guests();
    const bool mainGuestShown = std::any_of(guests.begin(), guests.end(), [](const MapObjectPartyGuest* guest) {
        return guest->PartyGuest != nullptr && guest->PartyGuest->IsMainGuest;
    });
    // A main guest already on the map is not added a second time.
    if (!mainGuestShown) {
        CreateGuest(party->MainGuest(), true);
    }
}

engine::Promise<MapObjectPartyGuest*> MapParty::GetGuest(int taskId)
{
    // A guest already on the map answers at once; otherwise the request waits for OnGuestSpawned.
    for (MapObjectPartyGuest* guest : Guests()) {
        if (guest->PartyGuest != nullptr && guest->PartyGuest->Id == taskId) {
            return engine::Promise<MapObjectPartyGuest*>::Resolved(guest);
        }
    }
    engine::Promise<MapObjectPartyGuest*> found;
    // The waiter's copy and the returned promise share one result, so resolving the copy reaches
    // the caller.
    _guestWaiters.push_back({taskId, found});
    return found;
}

void MapParty::OnGuestSpawned(const PartyEvents::GuestSpawned& e)
{
    const std::vector<MapObjectPartyGuest*> guests = Guests();
    // Compared by address, so a guest spawned elsewhere is ignored.
    const auto shown = std::find(guests.begin(), guests.end(), e.Guest);
    if (shown == guests.end() || (*shown)->PartyGuest == nullptr) {
        return;
    }
    MapObjectPartyGuest* guest = *shown;
    std::vector<GuestWaiter> waiting;
    // Resolving a waiter may run code that calls GetGuest and adds to _guestWaiters, so the loop
    // walks a list of its own. With waiters for tasks 4, 7 and 4, the arrival of guest 4 resolves
    // two and puts 7 back.
    waiting.swap(_guestWaiters);
    for (GuestWaiter& waiter : waiting) {
        if (waiter.TaskId == guest->PartyGuest->Id) {
            waiter.Found.Resolve(guest);
        } else {
            _guestWaiters.push_back(waiter);
        }
    }
}

void MapParty::ShowGuestCanComplete(int type)
{
    if (!HasParty("showing a guest is")) {
        return;
    }
    WindowsController* windows = Game::Windows();
    // Without a windows controller there is nothing to wait for, and the guest is shown right
    // away.
    engine::Promise<void> allClosed = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    engine::Handle<MapParty> self(this);
    allClosed.Then([self, type] {
        MapParty* map = self.Get();
        // Both are looked at again, since the windows may close much later.
        if (map == nullptr || map->party == nullptr) {
            return;
        }
        const auto guests = map->party->Guests();
        // Judged after the windows have closed, so the task's state is the current one; the first
        // match in the party's order wins.
        const auto ready = std::find_if(guests.begin(), guests.end(), [type](const std::shared_ptr<PartyGuest>& guest) {
            return guest != nullptr && guest->ActiveTask() != nullptr && guest->ActiveTask()->Type == type && guest->ActiveTask()->CanComplete();
        });
        if (ready == guests.end()) {
            return;
        }
        // The party may list a guest whose object has not spawned yet, in which case the camera
        // waits for it.
        map->GetGuest((*ready)->Id).Then([self](MapObjectPartyGuest* guest) {
            if (MapParty* shown = self.Get(); shown != nullptr && guest != nullptr) {
                shown->ShowGuest(*guest);
            }
        });
    });
}

void MapParty::ShowGuest(MapObjectPartyGuest& guest)
{
    guest.SetIsShowed(true);
    if (MapObjectPartyGuestBubbleComponent* bubble = guest.BubbleComp()) {
        bubble->ToggleToBig();
    }
    // An idle walk would carry the guest away from the camera coming to it.
    if (MapObjectPersComponent* character = guest.GetMapComponent<MapObjectPersComponent>()) {
        character->EndScriptIfItAutorun();
    }
    if (IsoViewPort* viewPort = ViewPort.Get()) {
        // A failed camera move is dropped on purpose: the guest stays marked as shown and the
        // bubble stays big.
        viewPort->ZoomAndMoveTo(&guest, {}, SHOW_GUEST_SECONDS).Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> MapParty::InitAfter()
{
    engine::Promise<void> after = MapBase::InitAfter();
    if (const auto* quests = UserMap().GetUserMapComponent<UserMapQuestComponent>(); quests != nullptr && quests->UserQuests != nullptr) {
        // Called once the base's InitAfter has returned, without waiting for its promise.
        quests->UserQuests->TryRunNext();
    }
    return after;
}

void MapParty::CreatePlayer()
{
    // A player already there is kept, so a repeated call creates no second one.
    if (Player) {
        return;
    }
    auto& player = CreateIsoObject<MapObject>({1, 1});
    AddChild(player);
    std::shared_ptr<::UserMapObject> model = LocationObjectBuilder::PlayerModel(*this);
    // Added before MakePlayer, since the model is handed over there and is no longer held here.
    model->AddUserMapComponent<UserMapPartyPlayerComponent>();
    LocationObjectBuilder::MakePlayer(*this, player, std::move(model));
}

void MapParty::SetPlayerPosition()
{
    // The base places the player first; the move to the start then works from that position.
    MapBase::SetPlayerPosition();
    if (MapObject* player = Player.Get()) {
        MoveFromOriginToStart(*player);
    }
}

void MapParty::OnDestroy()
{
    // Listeners hold a pointer to this map, so they go before the base tears it down; the flag
    // skips the work when none were registered.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::NewGuest>(this, &MapParty::OnNewTask));
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::StageChanged>(this, &MapParty::OnStageChanged));
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::GuestSpawned>(this, &MapParty::OnGuestSpawned));
    }
    _listening = false;
    MapBase::OnDestroy();
}
