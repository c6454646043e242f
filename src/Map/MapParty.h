#pragma once
// The scene of the party island. Once the party has started, its guests come
// one after another: 1.5 s apart with their arrival when the party starts
// now, all at once when it had started before. A new guest or the main-guest
// stage adds a guest; the tutorial can wait for a guest, and when a station's
// window closes the camera shows a guest whose task there can be completed.
// Without a running party the map shows its objects and no guests.

#include "Events/PartyEvents.h"
#include "Map/MapBase.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <vector>

class MapObjectPartyGuest;
class PartyGuest;
class UserMapParty;
class UserStoryOfferParty;

class MapParty : public MapBase {
public:
    static constexpr float GUEST_SPAWN_INTERVAL = 1.5f;
    static constexpr float RESUME_SCRIPT_DELAY = 0.5f;

    // The running party, taken at Init; none when no party runs.
    std::shared_ptr<UserStoryOfferParty> party;
    // The tail of the guests' spawning; none before the first guest.
    std::optional<engine::Promise<void>> PersSpawnPromise;

    // Null when the model is of another kind.
    UserMapParty* PartyMap() const;

    bool IsEnabledForTutorController() const override { return true; }
    engine::Promise<void> Init(Progress onProgress) override;
    engine::Promise<void> InitAfter() override;
    void CreatePlayer() override;
    // The saved cell; from (0, 0) the location's start.
    void SetPlayerPosition() override;
    void CreateFactory() override;

    void CreateComponents();
    void RunDefaultScripts();
    void CreateGuests(bool isInit);
    // Queues the guest behind those queued before; withDelay spaces it out
    // from the next and plays its arrival.
    void CreateGuest(std::shared_ptr<const PartyGuest> partyGuest, bool widthDelay);
    // Resolved when the party has started; isInit tells whether it starts
    // now (or has no start step) rather than having started before.
    engine::Promise<void> WaitPartyStart(bool& isInit) const;
    // Resolved with the guest's scene object once it stands on the map.
    engine::Promise<MapObjectPartyGuest*> GetGuest(int taskId);
    // Once all windows are closed, shows the first guest whose task of that
    // type can be completed.
    void ShowGuestCanComplete(int type);

    void OnNewTask(const PartyEvents::NewGuest& e);
    void OnStageChanged(const PartyEvents::StageChanged& e);

protected:
    void OnDestroy() override;

private:
    struct GuestWaiter {
        int TaskId;
        engine::Promise<MapObjectPartyGuest*> Found;
    };

    void SpawnGuest(const std::shared_ptr<const PartyGuest>& partyGuest, bool isFirstInit);
    void OnGuestSpawned(const PartyEvents::GuestSpawned& e);
    std::vector<MapObjectPartyGuest*> Guests() const;
    // False, and logged with what is ignored, when no party runs.
    bool HasParty(const char* what) const;
    void ShowGuest(MapObjectPartyGuest& guest);

    std::vector<GuestWaiter> _guestWaiters;
    bool _listening = false;
};
