/*
 * Runs the party offer on the client: its guests and their tasks, the stars, the battle pass, the
 * storage and the end of the event. Update applies server records and announces the change, while
 * OnCreate asks for the static files that several getters need. OpenWindow chooses between
 * invitation, island, end timer and final settlement by the story's state and the time left. A
 * timer of one second, held from AddListeners to RemoveListeners, moves stages on and takes the
 * player off the island when time is up. EndOffer then settles rewards and storage step by step
 * before it ends the offer on the server.
 */
#include "User/Offers/UserStoryOfferParty.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/EndGuestTaskOperation.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/Party/ServerStoryOfferParty.h"
#include "Network/Queries/ServerObjects/Party/PartyStatic.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/Offers/OfferIconParty.h"
#include "UI/Screens/Party/PartyBuyPremiumPassWindow.h"
#include "UI/Screens/Party/PartyEndTimerWindow.h"
#include "UI/Screens/Party/PartyGlobalRatingRewardWindow.h"
#include "UI/Screens/Party/PartyInviteWindow.h"
#include "UI/Screens/Party/PartyRoomRewardWindow.h"
#include "UI/Screens/Story/StoryEndDialogWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include "engine/core/FrameStreams.h"
#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

engine::Promise<void> Closed(AbstractWindow* window)
{
    // A window that did not open counts as closed, so a chain of windows goes on past it.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

engine::Promise<void> WhenGameLoaded()
{
    if (Game::IsLoaded.Value()) {
        return engine::Promise<void>::Resolved();
    }
    // Copies of a promise share one state: resolving the copy in the callback settles the one
    // returned here.
    engine::Promise<void> loaded;
    // The callback has to stop its own interval, but that handle exists only after Interval
    // returns; both reach it through this shared place.
    auto check = std::make_shared<engine::Disposable>();
    *check = engine::FrameStreams::Interval(1.0f, [loaded, check]() mutable {
        // The flag is polled once a second, so the answer can come up to a second late. The
        // pending test keeps a further tick from resolving twice.
        if (Game::IsLoaded.Value() && loaded.IsPending()) {
            check->Dispose();
            loaded.Resolve();
        }
    });
    return loaded;
}

engine::Promise<void> WhenWindowsQueueDone()
{
    return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                    : engine::Promise<void>::Resolved();
}

engine::Promise<void> WhenAllWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

const PartyStatic* PartyStaticOf(const std::shared_ptr<PartyStaticData>& data)
{
    // Null until the files have arrived, and also when the answer held no party data; the getters
    // then give empty results.
    return data != nullptr ? data->PartyStatic.get() : nullptr;
}

} // namespace

UserStoryOfferParty::UserStoryOfferParty(int id) : UserStoryOffer(id) {}

// The interval and the push listener would else outlive the party.
UserStoryOfferParty::~UserStoryOfferParty()
{
    Timer.Dispose();
    _saRoom.Dispose();
}

engine::Promise<OfferIcon*> UserStoryOfferParty::GetIcon()
{
    return UserOffer::GetIcon<OfferIconParty>();
}

std::string UserStoryOfferParty::TimeLeftString() const
{
    // The event's own time comes first, then the extra time. With 0 seconds left and 3600 extra,
    // the text shows the 3600; with both below 1 it is the word for completed.
    if (const std::int64_t left = TimeLeft(); left >= 1) {
        return TextFormatting::GetCharNumericTime(left, true, 2, false, false);
    }
    if (const std::int64_t extra = PartyEndExtraTimeLeft(); extra >= 1) {
        return TextFormatting::GetCharNumericTime(extra, true, 2, false, false);
    }
    return Game::Localize("completed");
}

void UserStoryOfferParty::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferParty>(data);
    // A key missing from the record leaves its field as it was, so the server may send just what
    // changed.
    if (record.Id) {
        PartyId = *record.Id;
    }
    if (record.Tasks) {
        UpdateGuests(*record.Tasks);
    }
    if (record.Pass) {
        BattlePass->Update(&*record.Pass);
    }
    if (record.IsPremuimBuyed) {
        IsPremiumBuyed = *record.IsPremuimBuyed;
    }
    if (record.BankPremuimPosition) {
        // Looked up when the record arrives, so the bank has to be loaded by then; otherwise the
        // position becomes null until a later record names it again.
        PremiumPos = Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(*record.BankPremuimPosition)
                                                                          : nullptr;
    }
    if (record.Progress) {
        Progress->Update(&*record.Progress);
    }
    if (record.StorageLevel) {
        Storage->Update(*record.StorageLevel);
    }
    if (record.LeaderboardSavedProgressByUserId) {
        LeaderboardSavedProgress->Update(*record.LeaderboardSavedProgressByUserId);
    }
    if (record.PartyEndExtraTime) {
        PartyEndExtraTime = *record.PartyEndExtraTime;
    }
    // Comes last, so listeners see the whole record applied and not a mix of old and new fields.
    InvokeUpdate();
}

void UserStoryOfferParty::UpdateGuests(const engine::json::OrderedMap<std::int32_t, ServerStoryOfferPartyTask>& tasks)
{
    for (const auto& [id, entry] : tasks) {
        // A known guest is updated in place, so holders of its pointer see the change. Guests
        // absent from the record stay. New ones go to the end, which keeps the front guest, the
        // source of IslandId, the same.
        std::shared_ptr<PartyGuest> guest = GetTaskById(id);
        if (guest == nullptr) {
            guest = std::make_shared<PartyGuest>(id, this);
            AllGuests.push_back(guest);
        }
        guest->Update(&entry);
    }
}

void UserStoryOfferParty::InvokeUpdate()
{
    if (EventController::Instance() == nullptr) {
        return;
    }
    // Locking the weak pointer does not throw when no shared pointer owns the party yet; the event
    // then carries null.
    EventController::TriggerEvent(
        PartyEvents::PartyUpdated(std::static_pointer_cast<const UserStoryOfferParty>(weak_from_this().lock())));
}

void UserStoryOfferParty::OnCreate()
{
    UserStoryOffer::OnCreate();
    LoadStaticData();
}

void UserStoryOfferParty::AddListeners()
{
    UserStoryOffer::AddListeners();
    // Both callbacks hold the party weakly: a strong pointer stored in the party's own
    // subscriptions would keep it alive.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    if (Game::User != nullptr) {
        _saRoom = Game::User->OnGlobalSaRoomUpdate.Subscribe([self](const UserData::SaRoom& data) {
            if (auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock())) {
                party->OnUpdateGlobalSaRoom(data);
            }
        });
    }
    Timer = engine::FrameStreams::Interval(1.0f, [self] {
        if (auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock())) {
            party->OnTimer();
        }
    });
}

void UserStoryOfferParty::RemoveListeners()
{
    UserStoryOffer::RemoveListeners();
    _saRoom.Dispose();
    Timer.Dispose();
}

void UserStoryOfferParty::OnUpdateGlobalSaRoom(const engine::json::OrderedMap<int, nlohmann::ordered_json>& data)
{
    // The update covers several offers, keyed by offer id; one without this party's entry changes
    // nothing.
    const auto entry = data.find(Id);
    if (entry == data.end()) {
        return;
    }
    const auto room = engine::json::FromJson<ServerPartyLeaderboardRoomRating>(entry->second);
    LeaderboardRoomRating->Update(&room);
    // The same entry is read a second time, as it carries the global rating beside the room's.
    const auto global = engine::json::FromJson<ServerPartyLeaderboardGlobalRating>(entry->second);
    LeaderboardGlobalRating->Update(&global);
}

void UserStoryOfferParty::LoadStaticData()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return;
    }
    std::vector<std::string> files = StaticFilesBase;
    for (std::string& file : StaticFiles()) {
        files.push_back(std::move(file));
    }
    StaticFilesBase = files;
    const std::weak_ptr<UserOffer> self = weak_from_this();
    engine::Promise<StaticDataOperation::ResponseList> answers;
    // The request itself can throw before any promise exists, which the Catch further down would
    // not see.
    try {
        answers = queries->RequestWithMultiResponse(std::make_shared<StaticDataOperation>(files), true);
    } catch (const std::exception& error) {
        // No server to ask: the party stays without its data, as when a file is missing.
        GameLogger::warning(std::string("[UserStoryOfferParty] The party's files cannot be asked for: ") + error.what());
        return;
    }
    answers
        .Then([self](const StaticDataOperation::ResponseList& lines) {
            auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock());
            if (party == nullptr) {
                return;
            }
            // Filled completely before it replaces Static, so a getter sees the old data or all of
            // the new, never a half-loaded set. Empty lines in the answer are skipped.
            auto loaded = std::make_shared<PartyStaticData>();
            for (const auto& line : lines) {
                if (line != nullptr) {
                    loaded->LoadWithCrc(*line);
                }
            }
            party->Static = std::move(loaded);
            // Waits for the files, so the invitation does not open before the static data is in
            // place.
            party->ShowInvitationWhenFree();
        })
        .Catch([](const std::exception_ptr&) { GameLogger::warning("[UserStoryOfferParty] The party's files did not load"); });
}

void UserStoryOfferParty::ShowInvitationWhenFree()
{
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The waits run in this order: the game loaded, the server's window queue done, then no window
    // open. The invitation therefore does not cover another window.
    WhenGameLoaded()
        .Then([] { return WhenWindowsQueueDone(); })
        .Then([] { return WhenAllWindowsClosed(); })
        .Done([self] {
            auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock());
            // Tested after the waits and not before them, since the player may have started the
            // party meanwhile.
            if (party != nullptr && party->NeedInit()) {
                party->TryOpenWindow(std::nullopt);
            }
        },
            [](const std::exception_ptr&) {});
}

std::vector<std::shared_ptr<PartyGuest>> UserStoryOfferParty::Guests() const
{
    // The main guest is listed during its own stage alone: of four guests with one main, the list
    // has three at other times and four then.
    const bool mainGuestStage = Progress != nullptr && Progress->IsStageMainGuest();
    std::vector<std::shared_ptr<PartyGuest>> shown;
    for (const auto& guest : AllGuests) {
        if (!guest->IsMainGuest || mainGuestStage) {
            shown.push_back(guest);
        }
    }
    return shown;
}

std::shared_ptr<PartyGuest> UserStoryOfferParty::MainGuest() const
{
    // Finds the main guest in any stage, unlike Guests; null when no guest is marked.
    const auto found = std::find_if(AllGuests.begin(), AllGuests.end(), [](const auto& guest) { return guest->IsMainGuest; });
    return found != AllGuests.end() ? *found : nullptr;
}

std::shared_ptr<PartyGuest> UserStoryOfferParty::GetTaskById(int id) const
{
    const auto found = std::find_if(AllGuests.begin(), AllGuests.end(), [id](const auto& guest) { return guest->Id == id; });
    return found != AllGuests.end() ? *found : nullptr;
}

int UserStoryOfferParty::IslandId() const
{
    // The first guest's island stands for the whole party. The 0 means no guests yet, and callers
    // treat it as no island.
    return AllGuests.empty() ? 0 : AllGuests.front()->IslandId;
}

UserStory* UserStoryOfferParty::GetUserStory() const
{
    const int island = IslandId();
    // The island is tested first, so the lookup never runs with the id 0.
    if (island == 0 || Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    return &Game::User->UserStories->GetLocationById(island);
}

bool UserStoryOfferParty::NeedInit() const
{
    const UserStory* story = GetUserStory();
    // Without a story the answer is false, so no invitation appears before the guests have come.
    return story != nullptr && story->StoryProgress.NeedInit();
}

std::int64_t UserStoryOfferParty::PartyEndExtraTimeLeft() const
{
    // PartyEndExtraTime is a moment, not a length, so the result turns negative once it has
    // passed. Callers compare it with 0 or 1.
    return PartyEndExtraTime - GameTime::Now();
}

bool UserStoryOfferParty::HasPremiumSkin(int taskType) const
{
    const PartyStatic* party = PartyStaticOf(Static);
    return party != nullptr && party->IsHavePremium(taskType);
}

std::shared_ptr<UserBankItem> UserStoryOfferParty::GetPositionByType(int type, int& haveCount) const
{
    // Set before any early return, so the caller never reads an old count. The count can be above
    // 0 while the position is null, when the bank does not sell the item.
    haveCount = 0;
    const PartyStatic* party = PartyStaticOf(Static);
    const std::shared_ptr<Item> item = party != nullptr ? party->GetItemByTaskType(type) : nullptr;
    if (item == nullptr || Game::User == nullptr) {
        return nullptr;
    }
    if (Game::User->Items != nullptr) {
        haveCount = Game::User->Items->GetCount(item->Id, false, 1);
    }
    return Game::User->Bank != nullptr ? Game::User->Bank->GetByItem(*item) : nullptr;
}

std::vector<std::string> UserStoryOfferParty::GetStorageItemTypes() const
{
    const PartyStatic* party = PartyStaticOf(Static);
    return party != nullptr ? party->GetStorageItemTypes() : std::vector<std::string>{};
}

engine::Promise<void> UserStoryOfferParty::GoToIsland() const
{
    const int island = IslandId();
    Game* game = Game::Instance();
    if (island == 0 || game == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return game->GoToUserIslandMap(island);
}

AbstractWindow* UserStoryOfferParty::OpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    auto self = std::static_pointer_cast<UserStoryOfferParty>(weak_from_this().lock());
    // The start of the story is tested before the time, so a party not yet begun shows its
    // invitation even when its time has run out.
    if (NeedInit()) {
        const std::weak_ptr<UserStoryOfferParty> weak = self;
        return PartyInviteWindow::Of(self, [weak] {
            if (auto party = weak.lock()) {
                party->GoToIsland().Catch([](const std::exception_ptr&) {});
            }
        });
    }
    if (TimeLeft() < 1) {
        // With no time left and 600 seconds extra the end timer opens; with neither, the
        // settlement starts.
        if (PartyEndExtraTimeLeft() > 0) {
            return PartyEndTimerWindow::Of(self);
        }
        // The settlement runs on its own chain and null goes back at once, so TryToShowWindow does
        // not wait for it.
        EndOffer().Catch([](const std::exception_ptr&) {});
        return nullptr;
    }
    GoToIsland().Catch([](const std::exception_ptr&) {});
    return nullptr;
}

void UserStoryOfferParty::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OpenWindow(addLogParams);
}

engine::Promise<void> UserStoryOfferParty::TryToShowWindow(bool)
{
    return Closed(OpenWindow(std::nullopt));
}

void UserStoryOfferParty::OnTimer()
{
    if (Progress != nullptr && GameTime::Now() >= Progress->LastTime) {
        const auto mainGuest = MainGuest();
        // Once LastTime has passed, a cool-down goes back to collecting stars. The main guest's
        // stage does so only if that guest has a time of at least 1; with 0 it is not ended by the
        // clock.
        if ((Progress->IsStageMainGuest() && mainGuest != nullptr && mainGuest->MainGuestTime >= 1)
            || Progress->IsStageCoolDown()) {
            Progress->SetStage(PartyStage::StarsCollect, true);
        }
    }
    if (TimeLeft() > 0) {
        return;
    }
    const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    const int island = IslandId();
    // Away from the island the timer keeps running and tests again each second, so the player is
    // still caught on entering it late.
    if (map == nullptr || island == 0 || map->Id() != island) {
        return;
    }
    // Stopped before the waits below; a further tick would start the same trip home again.
    Timer.Dispose();
    TimerEnd();
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The trip waits for open windows to close, and the end timer opens only after the farm has
    // been reached. A failed trip skips that window.
    WhenAllWindowsClosed()
        .Then([] {
            Game* game = Game::Instance();
            return game != nullptr ? game->GoToUserFarm() : engine::Promise<void>::Resolved();
        })
        .Done([self] {
            if (auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock())) {
                PartyEndTimerWindow::Of(party);
            }
        },
            [](const std::exception_ptr&) {});
}

void UserStoryOfferParty::CompleteTask(const std::shared_ptr<GuestTask>& task)
{
    if (task == nullptr) {
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // The change is applied on the client first and the server is told last, so the player
        // sees the result without waiting.
        Game::User->Items->RemoveItems(task->Price, 1);
    }
    Progress->Add(task->Stars);
    // The same stars count twice: a task worth 3 adds 3 to the stage's progress and 3 to the
    // battle pass.
    BattlePass->AddProgress(task->Stars);
    // Must come before IsAllCompleted, or the guest's last task would not count as done.
    task->SetCompleted();
    const PartyGuest* guest = task->PartyGuest;
    const bool allCompleted = guest != nullptr && guest->IsAllCompleted();
    // The main guest's last task ends that stage early, without waiting for OnTimer to see
    // LastTime pass.
    if (guest != nullptr && guest->IsMainGuest && allCompleted && Progress->IsStageMainGuest()) {
        Progress->SetStage(PartyStage::StarsCollect, false);
    }
    if (EventController::Instance() != nullptr) {
        // Sent after the stage change, so listeners read the new stage together with the finished
        // task.
        EventController::TriggerEvent(PartyEvents::TaskCompleted(task, allCompleted));
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The answer is not waited for and a failure is dropped here; a task without a guest sends
        // 0 as the guest's id.
        Game::Network->QueryManager
            ->MultiRequest(std::make_shared<EndGuestTaskOperation>(Id, guest != nullptr ? guest->Id : 0, task->Id))
            .Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<bool> UserStoryOfferParty::BuyPremiumPass()
{
    engine::Promise<bool> bought;
    // A failed purchase resolves with false instead of rejecting, so callers must read the value.
    // IsPremiumBuyed does not change here; UnlockPremuim sets it.
    BuyBankItem(PremiumPos.get(), [bought]() mutable { bought.Resolve(true); }, [bought]() mutable { bought.Resolve(false); });
    return bought;
}

void UserStoryOfferParty::UnlockPremuim()
{
    IsPremiumBuyed = true;
    InvokeUpdate();
}

engine::Promise<void> UserStoryOfferParty::BuyPremiumProduction(const std::shared_ptr<UserBankItem>& position)
{
    engine::Promise<void> bought;
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The payment's answer has added the bought item before the store reports success.
    BuyBankItem(position.get(),
        [bought, self]() mutable {
            // Unlike the pass, a failure here rejects, with no exception inside. On success the
            // promise settles even if the party is gone; the update event needs it alive.
            bought.Resolve();
            if (auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock())) {
                party->InvokeUpdate();
            }
        },
        [bought]() mutable { bought.Reject(nullptr); });
    return bought;
}

engine::Promise<void> UserStoryOfferParty::EndOffer()
{
    auto self = std::static_pointer_cast<UserStoryOfferParty>(weak_from_this().lock());
    if (self == nullptr) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    // The steps run strictly one after another, and the chain holds the party until the end. A
    // step that rejects skips the rest, so the end query is not sent and the offer can be settled
    // again later.
    return engine::Promise<void>::Resolved()
        .Then([self] {
            const auto& room = self->LeaderboardRoomRating;
            return room->HasData() && !room->IsRoomRewardTaken() ? Closed(PartyRoomRewardWindow::Of(self))
                                                                 : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            // Whether the global reward was taken is kept in the room rating, although the data
            // shown comes from the global one.
            return self->LeaderboardGlobalRating->HasData() && !self->LeaderboardRoomRating->IsGlobalRewardTaken()
                ? Closed(PartyGlobalRatingRewardWindow::Of(self))
                : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            // Offered before the rewards are taken, so the player decides about the premium pass
            // while the battle pass is still unsettled.
            return !self->IsPremiumBuyed ? PartyBuyPremiumPassWindow::Of(nullptr) : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            std::vector<ItemCount> taken;
            // The window needs both a successful take and a non-empty list; otherwise the chain
            // goes straight on to the storage.
            if (self->BattlePass->TakeAllRewards(taken) && !taken.empty()) {
                return YouGotItemsWindow::Of(taken, YouGotItemsWindow::TYPE_GOT);
            }
            return engine::Promise<void>::Resolved();
        })
        .Then([self] { return self->SellStorage(); })
        .Then([self] { return self->SendEndQuery().Then([](const auto&) {}); });
}

engine::Promise<void> UserStoryOfferParty::SellStorage()
{
    std::vector<ItemCount> sold;
    int coins = 0;
    for (const ItemCount& count : Storage->StorageItemsCounts()) {
        // Empty places in the storage are neither listed in the dialog nor removed.
        if (count.Count <= 0) {
            continue;
        }
        sold.push_back(count);
        const std::shared_ptr<Item> item = count.GetItem();
        // Each kind adds its price times its count: 4 at 5 coins and 2 at 10 make 40. An item that
        // cannot be found adds 0 but is still listed and removed.
        coins += item != nullptr ? item->StoreMoney1 * count.Count : 0;
    }
    // Nothing to sell means no goodbye dialog, and EndOffer goes on to the end query.
    if (sold.empty()) {
        return engine::Promise<void>::Resolved();
    }
    const std::shared_ptr<Item> money = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
    const ItemCount reward(money, coins);
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // Holds copies of the list and the sum, so the goods removed are those the coins were counted
    // for, even if the storage changes while the dialog is open.
    auto pay = [self, sold, reward, money] {
        auto party = std::static_pointer_cast<UserStoryOfferParty>(self.lock());
        if (party == nullptr) {
            return;
        }
        party->Storage->RemoveItems(sold);
        if (money != nullptr && reward.Count > 0 && Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(*money, reward.Count, 1);
            // The coins are already added; the HUD just plays their flight, and without it nothing
            // is lost.
            if (::HUD* hud = Game::HUD.Get()) {
                hud->DropController().DropItems(reward);
            }
        }
    };
    UserStory* story = GetUserStory();
    // The host says goodbye: without the host's art the picture still reads as the host.
    const std::string hostIcon = Tutor != nullptr ? Tutor->TutorPersIcon() : std::string();
    const std::string hostName = Tutor != nullptr ? Game::Localize(Tutor->PERS_NAME()) : std::string();
    AbstractWindow* dialog = story != nullptr ? StoryEndDialogWindow::Of(*story, reward, sold, hostIcon, hostName) : nullptr;
    if (dialog == nullptr) {
        // Without the dialog the goods are still sold: nothing of the party may be lost.
        pay();
        return engine::Promise<void>::Resolved();
    }
    // The sale happens when the dialog closes, and EndOffer waits for it, so the storage is
    // emptied before the end query goes out.
    return dialog->ClosePromise().Then(pay);
}
