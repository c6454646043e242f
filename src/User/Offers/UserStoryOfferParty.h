#pragma once
// The running party event as an offer of the player: its guests and their
// tasks, the stage progress, the premium pass, the storage, the boards and the
// party's own catalogue files. It moves the player to and from the party
// island, runs a one-second timer for the stage and the party's end, and closes
// the party at its end. Until its files arrive the party reads as having no data.

#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyLeaderboardSavedProgress.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/Party/PartyStorage.h"
#include "User/Offers/Party/ServerPartyLeaderboardGlobalRating.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"
#include "User/Offers/UserStoryOffer.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class AbstractWindow;
struct ServerStoryOfferPartyTask;
class GuestTask;
class Item;
class PartyTutor;
class UserBankItem;
class UserStory;

class UserStoryOfferParty : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconParty";

    explicit UserStoryOfferParty(int id = 0);
    ~UserStoryOfferParty() override;

    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    std::string bankRef() const override { return "party_"; }
    // The offer's time left, then the extra time left, then "completed".
    std::string TimeLeftString() const override;
    void Update(const nlohmann::ordered_json& data) override;
    // Hangs the listeners, then asks for the party's files.
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    // The party puts nothing on the home farm.
    void CheckMap() override {}
    // Not started: the invitation; after the main timer: the end timer window
    // while extra time is left, else the end; otherwise to the island.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    using UserStoryOffer::TryToShowWindow;
    // Resolved once the opened window has closed, at once when none opened.
    engine::Promise<void> TryToShowWindow(bool queue) override;

    // The concrete party's own files, after the two every party loads.
    virtual std::vector<std::string> StaticFiles() const { return {}; }
    // Shows the player where a missing item is made; the base knows no place.
    virtual void SearchItem(const std::shared_ptr<const Item>& /*item*/) const {}

    // Raises PartyEvents.PartyUpdated with this party.
    void InvokeUpdate();

    // The guests to show: all but the main guest, which comes only for its stage.
    std::vector<std::shared_ptr<PartyGuest>> Guests() const;
    std::shared_ptr<PartyGuest> MainGuest() const;
    std::shared_ptr<PartyGuest> GetTaskById(int id) const;
    // The first guest's island; 0 (no island) before the first guest came.
    int IslandId() const;
    // The player's story of the island; none without an island.
    UserStory* GetUserStory() const;
    // The island's story has not been started; false without an island.
    bool NeedInit() const;
    bool IsMainTimer() const { return TimeLeft() > 0; }
    // May be negative.
    std::int64_t PartyEndExtraTimeLeft() const;
    bool IsExtraTime() const { return PartyEndExtraTimeLeft() > 0; }
    bool NeedEnd() const { return TimeLeft() == 0 && PartyEndExtraTimeLeft() < 1; }
    // The party icon's alarm: to start or to end.
    virtual bool NeedAlarm() const { return NeedInit() || NeedEnd(); }
    // The player owns the premium item of that guest task type; none without the party's data.
    virtual bool HasPremiumSkin(int taskType) const;
    // The bank position that sells the premium item of that task type, and how
    // many of it the player holds; none without the party's data.
    std::shared_ptr<UserBankItem> GetPositionByType(int type, int& haveCount) const;
    // The item types of the party storage; none without the party's data.
    std::vector<std::string> GetStorageItemTypes() const;

    engine::Promise<void> GoToIsland() const;
    // Price, stars, pass stars, the task done, then the event and the command.
    virtual void CompleteTask(const std::shared_ptr<GuestTask>& task);
    // True when the pass was bought; it does not unlock it.
    engine::Promise<bool> BuyPremiumPass();
    void UnlockPremuim();
    // Rejected without an error when the purchase fails.
    engine::Promise<void> BuyPremiumProduction(const std::shared_ptr<UserBankItem>& position);
    // Rewards, the pass offer, the storage sale, then the end command.
    engine::Promise<void> EndOffer();

    // Raised once when the main timer has run out while the player is on the island.
    engine::Event<> TimerEnd;
    std::vector<std::string> StaticFilesBase{"party.json", "party_store_levels.json"};
    // The party's own catalogue files; none until they have come.
    std::shared_ptr<PartyStaticData> Static;
    // The party's own id, distinct from the offer id.
    std::int32_t PartyId = 0;
    // Game-clock second at which the extra time after the main timer ends.
    std::int64_t PartyEndExtraTime = 0;
    bool IsPremiumBuyed = false;
    std::shared_ptr<UserBankItem> PremiumPos;
    // Empty until the room's records come.
    std::shared_ptr<ServerPartyLeaderboardRoomRating> LeaderboardRoomRating = std::make_shared<ServerPartyLeaderboardRoomRating>();
    std::shared_ptr<ServerPartyLeaderboardGlobalRating> LeaderboardGlobalRating = std::make_shared<ServerPartyLeaderboardGlobalRating>();
    std::shared_ptr<PartyLeaderboardSavedProgress> LeaderboardSavedProgress = std::make_shared<PartyLeaderboardSavedProgress>();
    std::shared_ptr<::BattlePass> BattlePass = std::make_shared<::BattlePass>(this);
    std::shared_ptr<PartyProgress> Progress = std::make_shared<PartyProgress>(this);
    std::shared_ptr<PartyStorage> Storage = std::make_shared<PartyStorage>(this);
    // Set by the concrete party when it is made.
    std::shared_ptr<PartyTutor> Tutor;
    // Every guest ever received, in the order they came.
    std::vector<std::shared_ptr<PartyGuest>> AllGuests;
    // The shop tab that sells the guests' dishes, drinks and care items.
    int ShopBookmark = 0;

protected:
    // The opened window, or none.
    AbstractWindow* OpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams);
    void OnTimer();

private:
    void UpdateGuests(const engine::json::OrderedMap<std::int32_t, ServerStoryOfferPartyTask>& tasks);
    // The storage's goods for coins, after the end dialog.
    engine::Promise<void> SellStorage();
    void OnUpdateGlobalSaRoom(const engine::json::OrderedMap<int, nlohmann::ordered_json>& data);
    void LoadStaticData();
    void ShowInvitationWhenFree();

    engine::Disposable Timer;
    engine::Disposable _saRoom;
};
