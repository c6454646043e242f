/*
 * Ties the forest mini-game's registry, static record, windows and server commands together
 * through static functions that look their data up anew on each call. Reward and end-of-event
 * calls go to one shared flow object, which calls back here for the settings file, the lobby and
 * the premium window. Opening the lobby is a fixed chain: settings file, new map columns if the
 * field needs them, the window, then the offer to skip the tutorials. Moves on the field change
 * the player's items at once and queue the matching command without waiting for its answer.
 */
#include "Core/Controllers/ForestEventController.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Controllers/MiniGameEventFlow.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Forest/ForestGetRewardFromCellOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestMapGenOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestUseItemOnCellOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameGetFreeRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSaveResOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSpeedUpContractOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameStartContractOperation.h"
#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/ForestStatic.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/CharacterStandIn.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameAnimTutorWindow.h"
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameHelpWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestGameRatingWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// The pointer is borrowed from the network object and is null without one, so callers fetch it for
// each command, test it and do not store it.
QueryManager* ForestQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// Null without a user; the tutorial functions then do nothing and NeedSkipTutorWindow answers
// false.
UserSettings* ForestSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// The lobby while it is on screen.
AbstractWindow* OpenMainWindow()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    for (AbstractWindow* window : windows->OpenWindows()) {
        // The match is on the reported class name, so MAIN_WINDOW has to stay equal to what the
        // lobby's ClassName gives, or the flow takes an open lobby for a closed one.
        if (window->ClassName() == ForestEventController::MAIN_WINDOW) {
            return window;
        }
    }
    return nullptr;
}

// The room's game type, which names the keys and competition commands.
std::string RoomGameType()
{
    const auto room = ForestEventController::Current();
    // Unlike EVENT_NAME this asks the room alone: with no room, or with a room whose type is
    // empty, commands go out under "forest".
    return room != nullptr && !room->GameType.empty() ? room->GameType : std::string(ForestEventController::EVENT_TYPE);
}

// Opens the shop on the entity once the server's window queue is through and
// every window has closed.
void OpenDecorShopWhenFree(const std::shared_ptr<Entity>& entity)
{
    const engine::Promise<void> queue = Game::ServerWindowsController != nullptr
        ? Game::ServerWindowsController->QueueDeferred()
        : engine::Promise<void>::Resolved();
    queue
        .Then([] {
            // WhenAllClosed is asked for here and not before the queue wait, so windows that
            // opened while the queue ran are waited for as well.
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
        })
        .Done([entity] {
            // Looked up again because both waits can take long and the controller seen earlier may
            // be gone. The captured entity pointer keeps the reward alive until this point.
            WindowsController* windows = Game::Windows();
            const auto item = ShopItemEntity::FakeShopItem(entity);
            if (windows != nullptr && item != nullptr) {
                WindowsControllerExtension::OpenShopScreen(*windows, item.get());
            }
        });
}

// The forest's hooks of the shared event flows.
class ForestEventFlow : public MiniGameEventFlow {
public:
    std::shared_ptr<GlobalMiniGame> Event() const override { return GlobalMiniGames::GlobalForest(); }
    engine::Promise<void> GetGameResources() override { return ForestEventController::GetGameResources(); }
    bool IsMainWindowOpen() const override { return OpenMainWindow() != nullptr; }
    void CloseMainWindow() override
    {
        if (AbstractWindow* window = OpenMainWindow()) {
            window->Close();
        }
    }
    // No time limit, but a lobby closed before its track centred ends the wait.
    engine::Promise<void> RewardsCentred() const override
    {
        const ForestMainWindow* window = ForestMainWindow::Instance.Get();
        const ForestMainWindowRewards* rewards = window != nullptr ? window->rewardContent.Get() : nullptr;
        const ForestMainWindowRewardsScrollController* track = rewards != nullptr ? rewards->scrollController.Get() : nullptr;
        // The lobby, its rewards tab and the tab's track can each be absent. There is then nothing
        // to centre, and the reward chain goes on at once.
        if (track == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        // The first of the two to settle ends the wait; with centerDeferred alone, a lobby closed
        // in the middle of its scroll could hold up the reward chain for good.
        return engine::Promise<void>::Race({track->centerDeferred, window->ClosePromise()});
    }
    // Only the request layer's input lock is held while waiting.
    std::string LockKey() const override { return {}; }
    bool CentringWaitIsLimited() const override { return false; }
    bool ShowsLoader() const override { return false; }
    bool BuyWaitsForPassRewards() const override { return true; }
    void ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose) override
    {
        ForestEventController::ShowPremiumWindow(std::move(onBuy), std::move(onClose));
    }

    engine::Promise<void> TryGetStatic() override { return ForestEventController::TryGetStatic(); }
    engine::Promise<void> ShowMainWindow(int tab, bool wasInit) override
    {
        return ForestEventController::ShowMainWindow(tab, wasInit);
    }

    engine::Promise<void> TryEndEvent() override
    {
        // Read before the end clears the room.
        const auto entity = ForestEventController::EndRewardEntity();
        // The prize flag is also sampled before the base call, since ending the event can change
        // or remove what Event() returns.
        const auto event = Event();
        const bool ending = event != nullptr && event->IsGotPrize();
        // The qualified name runs the shared ending; a plain TryEndEvent() would call this
        // override again without end.
        engine::Promise<void> end = MiniGameEventFlow::TryEndEvent();
        // The shop follows only when all three hold: the prize was already taken, there is a
        // reward entity, and it is a decor reward. Otherwise the shared ending's promise goes back
        // unchanged.
        if (!ending || entity == nullptr || !entity->IsDecorReward()) {
            return end;
        }
        // The step only starts the wait for the shop and returns nothing, so the caller's promise
        // does not depend on it. Being attached with Then, it is skipped when the ending fails.
        return end.Then([entity] { OpenDecorShopWhenFree(entity); });
    }
};

// The flow is created on the first call and every later call gets the same object, so whatever the
// shared base keeps between steps is common to all callers here.
ForestEventFlow& ForestFlow()
{
    static const std::shared_ptr<ForestEventFlow> flow = std::make_shared<ForestEventFlow>();
    return *flow;
}

} // namespace

// --- Values

std::string ForestEventController::EVENT_NAME()
{
    const auto game = GlobalMiniGames::GlobalForest();
    // The fallback also serves when no forest game is registered, so callers can build paths and
    // look-up keys from the result without a check.
    return game != nullptr ? game->EventName() : EVENT_TYPE;
}

std::string ForestEventController::Music()
{
    // Only the "hforest" variant gets the first track; every other name, including the "forest"
    // fallback with no event, gets the second.
    return IsHalloween() ? "quent_haven_halloween_forest" : "quent_haven_dino_island";
}

std::shared_ptr<CurrentForest> ForestEventController::Current()
{
    const auto game = GlobalMiniGames::GlobalForest();
    return game != nullptr ? game->CurrentForest() : nullptr;
}

std::shared_ptr<ForestStatic> ForestEventController::EventStatic()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    // The record is looked up by the variant's name each time and not kept, so it follows the
    // event when the variant changes. The item getters rest on this and give none until
    // TryGetStatic has stored the record.
    return Game::Static->MiniGamesData->GetForest(EVENT_NAME());
}

// `item` names a field of ForestStatic rather than holding a value, which lets one null check
// serve every getter below: Key2Item() passes &ForestStatic::Key2Item and gets that field of the
// current record, or none without a record.
std::shared_ptr<Item> ForestEventController::EventItem(std::shared_ptr<Item> ForestStatic::*item)
{
    const auto record = EventStatic();
    return record != nullptr ? (*record).*item : nullptr;
}

std::shared_ptr<Item> ForestEventController::LollipopItem() { return EventItem(&ForestStatic::LollipopItem); }
std::shared_ptr<Item> ForestEventController::Boost1Item() { return EventItem(&ForestStatic::Boost1Item); }
std::shared_ptr<Item> ForestEventController::Boost2Item() { return EventItem(&ForestStatic::Boost2Item); }
std::shared_ptr<Item> ForestEventController::Boost3Item() { return EventItem(&ForestStatic::Boost3Item); }
std::shared_ptr<Item> ForestEventController::Key1Item() { return EventItem(&ForestStatic::Key1Item); }
std::shared_ptr<Item> ForestEventController::Key2Item() { return EventItem(&ForestStatic::Key2Item); }
std::shared_ptr<Item> ForestEventController::Key3Item() { return EventItem(&ForestStatic::Key3Item); }

// The list has three entries in boost order even while the record is missing. They are null then,
// so callers test each entry and not the size.
std::vector<std::shared_ptr<Item>> ForestEventController::AllBoosts() { return {Boost1Item(), Boost2Item(), Boost3Item()}; }

bool ForestEventController::NeedSkipTutorWindow()
{
    const UserSettings* settings = ForestSettings();
    // A stored value of 1 or more counts as seen; 0 or a missing user does not.
    return settings != nullptr && settings->GetInt("forest_1_tut") > 0;
}

// The aliasing constructor with an empty owner yields a non-null pointer with a use count of 0, so
// dropping the last copy never deletes the flow.
std::shared_ptr<MiniGameEventSteps> ForestEventController::Steps()
{
    // The flow lives as long as the program; the entry only borrows it.
    return std::shared_ptr<MiniGameEventSteps>(std::shared_ptr<void>{}, &ForestFlow());
}

// --- Files and windows

engine::Promise<void> ForestEventController::TryGetStatic()
{
    // Taken once and captured below, so the answer is stored under the variant that was asked for
    // even if the event changes during the download.
    const std::string gameType = EVENT_NAME();
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no static data")));
    }
    // The check uses the variant's name and not EVENT_TYPE: data stored for "forest" does not
    // count as loaded for "hforest", which makes its own request.
    if (Game::Static->MiniGamesData->HaveData(gameType)) {
        return engine::Promise<void>::Resolved();
    }
    QueryManager* queries = ForestQueries();
    if (queries == nullptr) {
        return engine::Promise<void>();
    }
    // Every variant reads the one settings file, stored under its own game type.
    std::vector<std::string> files{MiniGamesData::FOREST_SETTINGS_FILE_NAME(EVENT_TYPE)};
    return queries->RequestPromise(std::make_shared<ManyDataOperation>(std::move(files)), true)
        .Then([gameType](const std::shared_ptr<ManyDataResponse>& answer) {
            GameLogger::info("[ForestEventController] Forest data loaded");
            if (answer != nullptr) {
                // For the variant "hforest" the content of the "forest" file is stored under
                // "hforest", the key that HaveData above and EventStatic look up. A null answer
                // stores nothing and the promise still resolves, so readers go on testing the
                // record for null.
                MiniGameEventFlow::StoreStaticFiles(EVENT_TYPE, gameType, *answer);
            }
            GameLogger::info("[ForestEventController] Forest data parsed");
        });
}

engine::Promise<void> ForestEventController::GetGameResources() { return TryGetStatic(); }

engine::Promise<void> ForestEventController::ShowMainWindow(int needBookmark, bool wasInit)
{
    // Settled before anything loads and captured, so removing the running tutorials now and
    // offering the skip at the end rest on the same answer, even if the setting changes in
    // between. With `wasInit` false neither happens.
    const bool offerSkip = wasInit && NeedSkipTutorWindow();
    if (offerSkip) {
        RemoveAllActiveTutors();
    }
    // The order matters: the map step comes before the window so that the lobby opens on a field
    // that already has its new columns. A rejection in any step skips all the later ones and
    // reaches the caller.
    return GetGameResources()
        .Then([] { return TryGenerateMap(); })
        .Then([needBookmark] {
            // An open lobby is reused and only changes its tab, so a second call does not stack
            // another window on it.
            if (ForestMainWindow* open = ForestMainWindow::Instance.Get()) {
                open->OnTabClick(needBookmark, false);
                return engine::Promise<void>::Resolved();
            }
            // The empty step drops the window pointer, because both branches of this lambda must
            // return the same Promise<void>.
            return ForestMainWindow::Of(needBookmark).Then([](ForestMainWindow*) {});
        })
        .Then([offerSkip] {
            if (offerSkip) {
                ShowSkipTutor();
            }
        });
}

void ForestEventController::ShowSkipTutor()
{
    // The last callback looks the lobby up when the flow calls it, not now. A lobby closed in the
    // meantime then gives null instead of a stale pointer.
    ForestFlow().OpenSkipTutor([] { ResetTutors(); }, [] { CompleteAllTutors(); },
        [] { return static_cast<AbstractWindow*>(ForestMainWindow::Instance.Get()); });
}

void ForestEventController::ShowRatingWindow()
{
    if (ForestMainWindow* lobby = ForestMainWindow::Instance.Get()) {
        lobby->Minimize();
    }
    // A handle and not a raw pointer, since the lobby can be destroyed while the rating is open.
    const engine::Handle<ForestMainWindow> opener = ForestMainWindow::Instance;
    ForestGameRatingWindow* rating = ForestGameRatingWindow::Of(Current(), MiniGameRating::RATING_GLOBAL);
    if (rating == nullptr) {
        return;
    }
    rating->ClosePromise().Done([opener] {
        ForestMainWindow* window = opener.Get();
        // The lobby is brought back only if it still exists and is not on its way out; maximizing
        // a closing window would work against its close.
        if (window != nullptr && !window->IsClosing()) {
            window->Maximize();
        }
    });
}

void ForestEventController::ShowHelpWindow()
{
    // Runs later, when the help window calls it, and so decides at that moment: an open lobby
    // switches to its keys tab, otherwise the full opening chain runs. `wasInit` is false there,
    // so this route never offers to skip the tutorials.
    auto showKeys = [] {
        if (ForestMainWindow* lobby = ForestMainWindow::Instance.Get()) {
            lobby->OnTabClick(BM_KEYS, false);
        } else {
            ShowMainWindow(BM_KEYS, false).Done();
        }
    };
    ForestGameHelpWindow::Of([] { ShowAnimTutor(); }, std::move(showKeys));
}

void ForestEventController::ShowAnimTutor(std::function<void()> onClose)
{
    ForestGameAnimTutorWindow* window = ForestGameAnimTutorWindow::Of();
    // Without a window the promise is already resolved, so `onClose` runs in that case too and a
    // caller waiting on it is not left hanging.
    const engine::Promise<void> closed = window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
    closed.Done([onClose = std::move(onClose)] {
        // The default argument leaves the function empty, and calling an empty std::function
        // throws.
        if (onClose) {
            onClose();
        }
    });
}

void ForestEventController::ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose)
{
    ForestFlow().OpenPremiumWindow(std::move(onBuy), std::move(onClose));
}

void ForestEventController::RemoveAllActiveTutors()
{
    if (TutorController* tutors = Game::Tutor()) {
        // Tutorials are matched by a part of their key, so a forest tutorial whose key lacks
        // "forest_" would stay on screen when the skip is offered.
        tutors->DisposeTutorsByKeyPart("forest_");
    }
}

void ForestEventController::ResetTutors()
{
    if (UserSettings* settings = ForestSettings()) {
        settings->ResetForestTutors();
    }
}

void ForestEventController::CompleteAllTutors()
{
    if (UserSettings* settings = ForestSettings()) {
        settings->CompleteForestTutors();
    }
}

engine::Promise<engine::Handle<AbstractAnimationController>> ForestEventController::GetPersAnim(
    engine::RectTransform* parent, bool fit)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        // Resolves with an empty handle instead of rejecting, so callers have to test the handle
        // and not only the promise.
        return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
    }
    // The folder follows the variant: "hforest" loads "mini_games/hforest/mg_forest_girl". The
    // parent is captured as a handle because it can be destroyed while the figure loads.
    return assets->CreateSpineGraphic("mini_games/" + EVENT_NAME() + "/mg_forest_girl", parent, "idle1", fit)
        .Then([holder = engine::Handle<engine::RectTransform>(parent)](engine::Handle<AbstractAnimationController> pers) {
            CharacterStandIn::PlaceIfMissing(pers, holder.Get(), CharacterStandIn::FOREST_GIRL);
            // The handle can be empty here; it is then returned as it is. A figure that is there
            // is shrunk to 85 percent on every axis.
            if (AbstractAnimationController* controller = pers.Get()) {
                controller->GetTransform().SetLocalScale({0.85f, 0.85f, 0.85f});
            }
            return pers;
        });
}

// --- Commands and the reward chain

engine::Promise<ForestEventController::Answer> ForestEventController::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    return ForestFlow().OnGetThreshold(threshold, isPremium);
}

engine::Promise<void> ForestEventController::OnGetRoomReward() { return ForestFlow().OnGetRoomReward(); }

engine::Promise<ForestEventController::Answer> ForestEventController::OnGetRatingReward()
{
    return ForestFlow().OnGetRatingReward();
}

engine::Promise<ForestEventController::Answer> ForestEventController::OnEndEvent() { return ForestFlow().OnEndEvent(); }

engine::Promise<void> ForestEventController::GetRating(int type) { return ForestFlow().GetRating(type); }

engine::Promise<void> ForestEventController::TryGetThresholds() { return ForestFlow().TryGetThresholds(); }

engine::Promise<ForestEventController::Answer> ForestEventController::StartContract(int slotId)
{
    // The game type is read when the command is built, so this and the three commands below name
    // the room the player is in at that moment.
    return ForestFlow().SendAwaited(std::make_shared<MiniGameStartContractOperation>(RoomGameType(), slotId));
}

engine::Promise<ForestEventController::Answer> ForestEventController::SpeedUpContract(int slotId)
{
    return ForestFlow().SendAwaited(std::make_shared<MiniGameSpeedUpContractOperation>(RoomGameType(), slotId));
}

engine::Promise<ForestEventController::Answer> ForestEventController::GetFreeKeys(const AdOptions* adOptions)
{
    return ForestFlow().SendAwaited(std::make_shared<MiniGameGetFreeRewardOperation>(RoomGameType(), adOptions));
}

engine::Promise<ForestEventController::Answer> ForestEventController::SaveRes()
{
    return ForestFlow().SendAwaited(std::make_shared<MiniGameSaveResOperation>(RoomGameType()));
}

engine::Promise<void> ForestEventController::GetAllThresholdsWithYouGotWindow()
{
    return ForestFlow().GetAllThresholdsWithYouGotWindow();
}

engine::Promise<void> ForestEventController::TryGetRoomReward() { return ForestFlow().TryGetRoomReward(); }

engine::Promise<void> ForestEventController::TryGetRatingReward() { return ForestFlow().TryGetRatingReward(); }

// The virtual call reaches ForestEventFlow's override, which adds the decor shop to the shared
// ending.
engine::Promise<void> ForestEventController::TryEndEvent() { return ForestFlow().TryEndEvent(); }

std::shared_ptr<Entity> ForestEventController::EndRewardEntity()
{
    // The room, its player and the reward are each checked before they are read.
    const auto room = Current();
    const auto me = room != nullptr ? room->CurrentUser() : nullptr;
    // `me` is set only when the room is, so this one test covers both and the room can be read
    // without another check.
    const auto reward = me != nullptr ? room->GetRewardForPlace(me->Place) : nullptr;
    if (reward == nullptr) {
        return nullptr;
    }
    // The entity wins when a reward has both. BoxEntity can be null itself, so callers test the
    // result even when a reward exists.
    return reward->Entity != nullptr ? reward->Entity : reward->BoxEntity;
}

engine::Promise<void> ForestEventController::TryGenerateMap(std::function<void()> beforeUpdate)
{
    const auto room = Current();
    const auto field = room != nullptr ? room->Field() : nullptr;
    QueryManager* queries = ForestQueries();
    const bool active = room != nullptr && room->GlobalMiniGame != nullptr && room->GlobalMiniGame->IsActive();
    // Each condition is enough to resolve at once: no active event, no field, a field with enough
    // columns, or no request layer. ShowMainWindow can therefore call this on every opening.
    if (!active || field == nullptr || !field->NeedGenerateMap() || queries == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<std::shared_ptr<BaseApiResponse>> answered;
    try {
        answered = queries->RequestPromise(std::make_shared<ForestMapGenOperation>(), true);
    } catch (...) {
        // A call the request layer cannot send (no server yet) fails the promise, not the caller.
        return engine::Promise<void>::Rejected(std::current_exception());
    }
    // `beforeUpdate` still sees the old field, which is the caller's last chance to save what the
    // update replaces. It also runs when the answer is null, but not when the request fails, as
    // the whole step is skipped then.
    return answered.Then([beforeUpdate = std::move(beforeUpdate)](const std::shared_ptr<BaseApiResponse>& answer) {
            if (beforeUpdate) {
                beforeUpdate();
            }
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

void ForestEventController::BoostUse(const std::shared_ptr<Item>& boost, const ForestFieldCell& cell, bool)
{
    if (boost == nullptr) {
        return;
    }
    if (QueryManager* queries = ForestQueries()) {
        // The cell is named by its server column and row, not by its place on screen. The empty
        // handler ends a failed request here, as nothing in this function waits for the answer.
        queries->MultiRequest(std::make_shared<ForestUseItemOnCellOperation>(cell.ServerCol, cell.ServerRow, boost->Id))
            .Catch([](const std::exception_ptr&) {});
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // One piece is taken at once, so the counters show the use before the server has answered.
        Game::User->Items->RemoveItems(*boost, 1, Areas::FARM, true);
    }
}

void ForestEventController::GetRewardFromCell(
    ForestFieldCell& cell, bool needDelete, bool needDrop, engine::Vector3 dropPosition)
{
    // This guard is what makes the reward a one-time payment: an empty cell, or one whose command
    // was already sent, changes nothing.
    if (!cell.HaveReward() || cell.IsQuerySended()) {
        return;
    }
    // Marked before any item moves, so a second call for the same cell made from an item update
    // below stops at the guard above.
    cell.OnQuerySend();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Giving the reward up skips both lists, yet the command is still sent and the cell still
    // cleared.
    if (!needDelete && items != nullptr) {
        // InItems is what the cell takes and OutItems what it gives, in that order. A cell with 2
        // of one item in InItems and 3 of another in OutItems removes the 2, then adds the 3.
        // Either list may be absent or empty.
        if (cell.InItems && !cell.InItems->empty()) {
            items->RemoveItems(*cell.InItems, Areas::FARM);
        }
        if (cell.OutItems && !cell.OutItems->empty()) {
            items->AddItems(*cell.OutItems, Areas::FARM);
            // The flight is only for show: the items were added the line before, so a missing HUD
            // loses no reward.
            if (needDrop && Game::HUD) {
                Game::HUD->DropController().DropItems(*cell.OutItems, dropPosition);
            }
        }
    }
    if (QueryManager* queries = ForestQueries()) {
        queries->MultiRequest(std::make_shared<ForestGetRewardFromCellOperation>(cell.ServerCol, cell.ServerRow, needDelete))
            .Catch([](const std::exception_ptr&) {});
    }
    // Cleared only after the lists have been paid out and the command has been built from the
    // cell.
    cell.ClearReward();
    const auto room = Current();
    // Sent last, so listeners that redraw the field find the cell without its reward. Outside a
    // room the offer passed on is null.
    GlobalMiniGames::TriggerEventOnForestCellsUpdate(room != nullptr ? room->Offer() : nullptr, false);
}
