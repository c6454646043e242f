/*
 * Serves the submarine mini-game event through static calls that look up the registry, the room
 * and the variant's static record each time they run. Opening the lobby first makes sure the
 * variant's files are stored, then shows the asked tab. Starting a run and buying an upgrade
 * change the user's local data at once and queue their command without waiting. Fuel commands, a
 * run's result and the reward chain go through one shared flow object, which waits for answers and
 * reaches back into the controller through its hooks.
 */
#include "Core/Controllers/SubmarineEventController.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Controllers/MiniGameEventFlow.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameGetFreeRewardOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSpeedUpContractOperation.h"
#include "Network/Queries/Operations/Api/MiniGames/MiniGameStartContractOperation.h"
#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"
#include "Network/Queries/Operations/Api/Submarine/SubmarineMapEndOperation.h"
#include "Network/Queries/Operations/Api/Submarine/SubmarineMapStartOperation.h"
#include "Network/Queries/Operations/Api/Submarine/SubmarineUpgradeElementOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/MiniGames/SubmarineGameMaps.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "Tutors/TutorController.h"
#include "UI/CharacterStandIn.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameAnimTutorWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameHelpWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/RatingWindow/SubmarineGameRatingWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameRating.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/json/OrderedMap.h"

#include <stdexcept>
#include <utility>

namespace {

// The submarine's hooks of the shared event flows.
class SubmarineEventFlow : public MiniGameEventFlow {
public:
    std::shared_ptr<GlobalMiniGame> Event() const override { return GlobalMiniGames::GlobalSubmarine(); }
    // Takes the promise that stays pending after a failed download, so steps chained on it simply
    // do not run.
    engine::Promise<void> GetGameResources() override { return SubmarineEventController::GetGameResources(); }
    bool IsMainWindowOpen() const override { return SubmarineMainWindow::Instance.Get() != nullptr; }
    void CloseMainWindow() override
    {
        if (SubmarineMainWindow* window = SubmarineMainWindow::Instance.Get()) {
            window->Close();
        }
    }
    engine::Promise<void> RewardsCentred() const override
    {
        SubmarineMainWindow* window = SubmarineMainWindow::Instance.Get();
        return window != nullptr ? window->RewardsCentred() : engine::Promise<void>::Resolved();
    }
    void AfterThresholdAnswer() override { SubmarineMainWindow::UpdateProgress(); }
    // The key is not empty, so the input lock is held while the rewards tab scrolls.
    std::string LockKey() const override { return SubmarineEventController::LOCK_KEY; }
    // The controller's method goes on to the flow's OpenPremiumWindow, so that method must not
    // call this hook: the two would call each other without end.
    void ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose) override
    {
        SubmarineEventController::ShowPremiumWindow(std::move(onBuy), std::move(onClose));
    }

    // Unlike GetGameResources, this hook passes a failed download on as a rejection.
    engine::Promise<void> TryGetStatic() override { return SubmarineEventController::TryGetStatic(); }
    engine::Promise<void> ShowMainWindow(int tab, bool wasInit) override
    {
        return SubmarineEventController::ShowMainWindow(tab, wasInit);
    }
};

// One flow serves the whole program, built on the first call. Hooks it does not override keep the
// base answers: the wait for the scroll is limited, a buyer is told without waiting for the items
// window, and the late loader shows.
SubmarineEventFlow& SubmarineFlow()
{
    static const std::shared_ptr<SubmarineEventFlow> flow = std::make_shared<SubmarineEventFlow>();
    return *flow;
}

// Registry entry, room and player can each be absent, and all three cases end in null, so callers
// need a single test.
std::shared_ptr<UserSubmarineData> SubmarineCurrentPlayer()
{
    const auto room = SubmarineEventController::Current();
    return room != nullptr ? room->CurUserSubmarineData() : nullptr;
}

// The pointer is borrowed from Game::User. Use it at once and fetch it again inside a later
// callback.
UserSettings* SubmarineSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// Gives back a promise that is already rejected, with the logged reason as its exception text.
// Callers return it before they remove items or queue a command, so a refused step has nothing to
// undo.
engine::Promise<void> SubmarineRefused(const char* why)
{
    GameLogger::warning(std::string("[SubmarineEventController] ") + why);
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(why)));
}

} // namespace

// --- Values

std::string SubmarineEventController::EVENT_NAME()
{
    const auto game = GlobalMiniGames::GlobalSubmarine();
    // This name picks the static record, the downloaded files and the character's asset folder, so
    // all of them follow the same variant.
    return game != nullptr ? game->EventName() : EVENT_TYPE;
}

std::shared_ptr<CurrentSubmarine> SubmarineEventController::Current()
{
    const auto game = GlobalMiniGames::GlobalSubmarine();
    return game != nullptr ? game->CurrentSubmarine() : nullptr;
}

std::shared_ptr<SubmarineStatic> SubmarineEventController::EventStatic()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    return Game::Static->MiniGamesData->GetSubmarine(EVENT_NAME());
}

std::shared_ptr<Item> SubmarineEventController::FuelItem()
{
    // Null means either no record or a record without this item, and callers cannot tell which.
    // The four item getters below work the same way.
    const auto record = EventStatic();
    return record != nullptr ? record->FuelItem : nullptr;
}

std::shared_ptr<Item> SubmarineEventController::CoinItem()
{
    const auto record = EventStatic();
    return record != nullptr ? record->CoinItem : nullptr;
}

std::shared_ptr<Item> SubmarineEventController::Part1Item()
{
    const auto record = EventStatic();
    return record != nullptr ? record->Part1Item : nullptr;
}

std::shared_ptr<Item> SubmarineEventController::Part2Item()
{
    const auto record = EventStatic();
    return record != nullptr ? record->Part2Item : nullptr;
}

std::shared_ptr<Item> SubmarineEventController::Part3Item()
{
    const auto record = EventStatic();
    return record != nullptr ? record->Part3Item : nullptr;
}

std::shared_ptr<SubmarineGameMap> SubmarineEventController::CurSubmarineGameMap()
{
    const auto record = EventStatic();
    const auto me = SubmarineCurrentPlayer();
    if (record == nullptr || record->Maps == nullptr || me == nullptr) {
        return nullptr;
    }
    // A player whose NextMapId is 3 gets the map with id 3. StartGame refuses the run when this
    // gives null.
    return record->Maps->GetById(me->NextMapId);
}

// This is the record's own config, without the player's upgrades. Clone it before changing it, as
// StartGame does, or the change would reach everyone who reads the record.
std::shared_ptr<SubmarineGameConfig> SubmarineEventController::CurSubmarineGameConfig()
{
    const auto record = EventStatic();
    return record != nullptr ? record->Config : nullptr;
}

bool SubmarineEventController::IsTutorLevelCompleted()
{
    const UserSettings* settings = SubmarineSettings();
    if (settings != nullptr && settings->GetInt("sub_2_tut") > 0) {
        return true;
    }
    const auto me = SubmarineCurrentPlayer();
    // Progress in the room counts even when the setting is 0 or the settings are missing: a
    // NextMapId of 2 still gives false, 3 gives true.
    return me != nullptr && me->NextMapId > 2;
}

bool SubmarineEventController::NeedSkipTutorWindow()
{
    const UserSettings* settings = SubmarineSettings();
    // Missing settings count as a tutorial not seen, so the skip dialog is not offered.
    return settings != nullptr && settings->GetInt("sub_1_tut") > 0;
}

// The aliasing constructor over an empty owner makes a pointer without a control block, so its
// copies never delete the flow. A weak_ptr made from it counts as expired at once, so a holder has
// to keep the shared_ptr itself.
std::shared_ptr<MiniGameEventSteps> SubmarineEventController::Steps()
{
    // The flow lives as long as the program; the entry only borrows it.
    return std::shared_ptr<MiniGameEventSteps>(std::shared_ptr<void>{}, &SubmarineFlow());
}

// --- Files and windows

engine::Promise<void> SubmarineEventController::TryGetStatic()
{
    // Read once and captured below, so the answer is stored under the variant it was asked for
    // even if the current variant changes during the download.
    const std::string gameType = EVENT_NAME();
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return SubmarineRefused("no static data");
    }
    // This check lets ShowMainWindow come through here at each opening without a new request.
    if (Game::Static->MiniGamesData->HaveData(gameType)) {
        return engine::Promise<void>::Resolved();
    }
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return engine::Promise<void>();
    }
    std::vector<std::string> files{MiniGamesData::SUBMARINE_ELEMENTS_FILE_NAME(gameType),
        MiniGamesData::SUBMARINE_SETTINGS_FILE_NAME(gameType), MiniGamesData::SUBMARINE_MAPS_FILE_NAME(gameType)};
    return queries->RequestPromise(std::make_shared<ManyDataOperation>(std::move(files)), true)
        .Then([gameType](const std::shared_ptr<ManyDataResponse>& answer) {
            GameLogger::info("[SubmarineEventController] Submarine data loaded");
            if (answer != nullptr) {
                // Resolving means the answer was handled, not that each file could be read, so
                // readers of the record still check for null.
                MiniGameEventFlow::StoreStaticFiles(EVENT_TYPE, gameType, *answer);
            }
            GameLogger::info("[SubmarineEventController] Submarine data parsed");
        });
}

engine::Promise<void> SubmarineEventController::GetGameResources()
{
    engine::Promise<void> result;
    // The empty handler takes the error, so nothing chained on `result` runs after a failure. Do
    // not put cleanup that must happen behind this promise; use TryGetStatic where the failure
    // matters.
    TryGetStatic().Done([result]() mutable { result.Resolve(); }, [](const std::exception_ptr&) {});
    return result;
}

engine::Promise<void> SubmarineEventController::ShowMainWindow(int needBookmark, bool wasInit)
{
    // Decided once, so removing the tutors now and showing the dialog after the download follow
    // the same answer even if the setting changes in between.
    const bool offerSkip = wasInit && NeedSkipTutorWindow();
    if (offerSkip) {
        // Running tutors go before the lobby and the dialog appear, so none of them plays on
        // beneath the question whether to skip them.
        RemoveAllActiveTutors();
    }
    engine::Promise<void> result;
    GetGameResources().Done([result, needBookmark, offerSkip]() mutable {
        // Looked up after the download, since the lobby may have opened or closed meanwhile. An
        // open lobby only switches its tab, so no second one is created.
        if (SubmarineMainWindow* open = SubmarineMainWindow::Instance.Get()) {
            open->OnTabClick(needBookmark, false);
        } else {
            SubmarineMainWindow::Of(needBookmark);
        }
        if (offerSkip) {
            // Comes after the lobby is opened, because the dialog raises that window's open event
            // again when the player chooses to replay.
            ShowSkipTutor();
        }
        // Resolves once the lobby is handled, without waiting for the player's choice in the
        // dialog.
        result.Resolve();
    });
    return result;
}

void SubmarineEventController::ShowSkipTutor()
{
    // The lobby is fetched when the flow asks for it, not captured here, because it can close
    // while the dialog is up; the flow then gets null.
    SubmarineFlow().OpenSkipTutor([] { ResetTutors(); }, [] { CompleteAllTutors(); },
        [] { return static_cast<AbstractWindow*>(SubmarineMainWindow::Instance.Get()); });
}

void SubmarineEventController::ShowUpgradeWindow()
{
    // A handle, not a raw pointer, because the lobby can be destroyed while the upgrade window is
    // open.
    const engine::Handle<SubmarineMainWindow> opener = SubmarineMainWindow::Instance;
    SubmarineUpgradeWindow* window = SubmarineUpgradeWindow::Of(&SubmarineEventController::OnUpgradeElement);
    if (window == nullptr) {
        return;
    }
    window->ClosePromise().Done([opener] {
        SubmarineMainWindow* window = opener.Get();
        // The lobby may be gone, closing or without its station content by now. The button is
        // refreshed because a purchase changes both the levels and the items that
        // CanUpgradeAnyElement looks at.
        if (window != nullptr && !window->IsClosing() && window->stationContent != nullptr) {
            window->stationContent->UpdateUpgradeButton();
        }
    });
}

void SubmarineEventController::ShowRatingWindow()
{
    if (SubmarineMainWindow* window = SubmarineMainWindow::Instance.Get()) {
        // Minimised, not closed, so that the callback below can bring the same window back.
        window->Minimize();
    }
    const engine::Handle<SubmarineMainWindow> opener = SubmarineMainWindow::Instance;
    SubmarineGameRatingWindow* rating = SubmarineGameRatingWindow::Of(Current(), MiniGameRating::RATING_GLOBAL);
    if (rating == nullptr) {
        return;
    }
    rating->ClosePromise().Done([opener] {
        SubmarineMainWindow* window = opener.Get();
        // A lobby that began to close in the meantime must not be maximised again.
        if (window != nullptr && !window->IsClosing()) {
            window->Maximize();
        }
    });
}

void SubmarineEventController::ShowHelpWindow()
{
    // The lobby is looked up when the action runs, not when the help window opens. Passing false
    // for `wasInit` keeps the skip dialog from being offered on this path.
    auto showFactory = [] {
        if (SubmarineMainWindow* lobby = SubmarineMainWindow::Instance.Get()) {
            lobby->OnTabClick(SubmarineMainWindow::BM_FUEL, false);
        } else {
            ShowMainWindow(SubmarineMainWindow::BM_FUEL, false).Done();
        }
    };
    // ShowAnimTutor is wrapped in a lambda because its default argument would be lost through a
    // plain function pointer.
    SubmarineGameHelpWindow::Of([] { ShowAnimTutor(); }, std::move(showFactory), [] { ShowUpgradeWindow(); });
}

void SubmarineEventController::ShowAnimTutor(std::function<void()> onClose)
{
    SubmarineGameAnimTutorWindow* window = SubmarineGameAnimTutorWindow::Of();
    // The tutorial window opens with or without a callback. An empty std::function throws when
    // called, so it must not be attached to the close promise.
    if (window == nullptr || !onClose) {
        return;
    }
    window->ClosePromise().Done([onClose = std::move(onClose)] { onClose(); });
}

void SubmarineEventController::ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose)
{
    SubmarineFlow().OpenPremiumWindow(std::move(onBuy), std::move(onClose));
}

void SubmarineEventController::RemoveAllActiveTutors()
{
    if (TutorController* tutors = Game::Tutor()) {
        // Setting keys such as "sub_1_tut" share this part, so a single call covers them; a tutor
        // whose key lacks it would not be matched by this text.
        tutors->DisposeTutorsByKeyPart("sub_");
    }
}

void SubmarineEventController::ResetTutors()
{
    if (UserSettings* settings = SubmarineSettings()) {
        settings->ResetSubmarineTutors();
    }
}

void SubmarineEventController::CompleteAllTutors()
{
    if (UserSettings* settings = SubmarineSettings()) {
        settings->CompleteSubmarineTutors();
    }
}

// --- A run

engine::Promise<void> SubmarineEventController::StartGame()
{
    const auto me = SubmarineCurrentPlayer();
    auto map = CurSubmarineGameMap();
    const UserData* user = Game::User.get();
    // A tester's level replaces the player's next map: 5 picks map 5, while 0 keeps the normal
    // one. If the record has no such map the run is refused, without falling back to the player's
    // own map.
    if (user != nullptr && user->IsTester() && GlobalMiniGames::SubmarineTestLevel > 0) {
        const auto record = EventStatic();
        map = record != nullptr && record->Maps != nullptr ? record->Maps->GetById(GlobalMiniGames::SubmarineTestLevel) : nullptr;
    }
    const auto config = CurSubmarineGameConfig();
    if (me == nullptr || map == nullptr || config == nullptr) {
        return SubmarineRefused("no room, player, map or config to start a run");
    }
    // The run works on copies. ApplyUserUpgrades changes the config, and on the shared record a
    // second run would start from values that were already upgraded.
    auto mapCopy = map->Clone();
    auto configCopy = config->Clone();
    configCopy->ApplyUserUpgrades(*me);
    // The window callback holds both copies, so they stay alive until the run window receives
    // them.
    return MapStart(mapCopy->Id).Then([mapCopy, configCopy] { SubmarineGameWindow::Of(mapCopy, configCopy); });
}

// Expects a caller that has already checked the player and the map, as StartGame does; here the id
// is only looked up again to learn the fuel price.
engine::Promise<void> SubmarineEventController::MapStart(int mapId)
{
    const auto record = EventStatic();
    const auto map = record != nullptr && record->Maps != nullptr ? record->Maps->GetById(mapId) : nullptr;
    const auto fuel = FuelItem();
    if (map != nullptr && fuel != nullptr && Game::User != nullptr && Game::User->Items != nullptr && map->FuelNeed > 0) {
        // The fuel leaves the local items before the command is queued, so the count is right as
        // soon as the run opens. A map with a FuelNeed of 0 takes nothing.
        Game::User->Items->RemoveItems(*fuel, map->FuelNeed, 0, true);
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // Nobody waits for this answer, and the empty second handler drops a failure.
        Game::Network->QueryManager->MultiRequest(std::make_shared<SubmarineMapStartOperation>(mapId))
            .Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
    // Already resolved, so StartGame opens the run window without a network delay.
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> SubmarineEventController::MapEnd(const SubmarineGameResult& result)
{
    engine::json::OrderedMap<std::string, std::int32_t> items;
    for (const auto& [name, count] : result.Collected) {
        // Assignment keeps one count for each name: if a name came twice with 2 and then 3, the
        // result would be 3, not 5.
        items[name] = count;
    }
    engine::json::OrderedMap<std::string, std::int32_t> generated;
    for (const auto& [name, count] : result.Generated) {
        generated[name] = count;
    }
    // Unlike MapStart, this waits for the answer behind the late loader. The last step drops the
    // answer's content, so callers learn only that the command completed or failed.
    return SubmarineFlow()
        .SendAwaited(std::make_shared<SubmarineMapEndOperation>(result.Distance, result.Battery, result.TapCount,
            result.Integrity, items, generated, result.UsedMiddlePatterns, result.UsedBottomPatterns))
        .Then([](const Answer&) {});
}

// --- Upgrades

engine::Promise<void> SubmarineEventController::OnUpgradeElement(const std::shared_ptr<SubmarineElementLevel>& elementLevel)
{
    const auto me = SubmarineCurrentPlayer();
    const auto element = elementLevel != nullptr ? elementLevel->Element() : nullptr;
    if (me == nullptr || element == nullptr || Game::Checks == nullptr) {
        return SubmarineRefused("no element to upgrade");
    }
    // The last argument lets the bank window open for missing items, which suits a purchase the
    // player asked for; CanUpgradeAnyElement passes false.
    if (!Game::Checks->EnoughItems(elementLevel->InItems, 1, 0, true)) {
        return SubmarineRefused("the upgrade cannot be paid");
    }
    // Raises the level locally, and does so before the items are removed, so an element at its top
    // costs nothing. Only the element's id is passed, so `elementLevel` has to be the level right
    // after the current one, or the price paid would belong to another level.
    if (!me->UpgradeLevel(element->Id)) {
        return SubmarineRefused("the element is at its last level");
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(elementLevel->InItems, 0);
    }
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // Queued without waiting: the new level and the lowered item counts already stand locally
        // when the answer comes.
        Game::Network->QueryManager->MultiRequest(std::make_shared<SubmarineUpgradeElementOperation>(element->Id))
            .Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
    // The room is told last, so whatever it refreshes sees both the new level and the reduced
    // items.
    if (const auto room = Current()) {
        room->AfterManualUpgrade();
    }
    return engine::Promise<void>::Resolved();
}

std::shared_ptr<SubmarineElementLevel> SubmarineEventController::CanUpgradeAnyElement()
{
    const auto record = EventStatic();
    const auto me = SubmarineCurrentPlayer();
    if (record == nullptr || me == nullptr || Game::Checks == nullptr) {
        return nullptr;
    }
    for (const auto& element : record->Elements) {
        const auto level = me->GetUpgradeElementLevel(element->Id);
        // An element without a known level, or already at its last one, has no next level and is
        // passed over.
        const auto next = level != nullptr ? level->NextLevel() : nullptr;
        // Only a check: no bank window opens for what is missing.
        if (next != nullptr && Game::Checks->EnoughItems(next->InItems, 1, 0, false)) {
            // Returns the level the player has, not the one to buy. If an element at level 2 can
            // afford level 3, the result is level 2, and OnUpgradeElement needs its NextLevel.
            return level;
        }
    }
    return nullptr;
}

// --- Fuel

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::StartContract(int slotId)
{
    // Fuel commands carry the fixed EVENT_TYPE, not EVENT_NAME, so they stay the same whichever
    // variant is running.
    return SubmarineFlow().SendAwaited(std::make_shared<MiniGameStartContractOperation>(EVENT_TYPE, slotId));
}

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::SpeedUpContract(int slotId)
{
    return SubmarineFlow().SendAwaited(std::make_shared<MiniGameSpeedUpContractOperation>(EVENT_TYPE, slotId));
}

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::GetFreeFuel(const AdOptions* adOptions)
{
    return SubmarineFlow().SendAwaited(std::make_shared<MiniGameGetFreeRewardOperation>(EVENT_TYPE, adOptions));
}

// --- Commands and the reward chain

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    // From here to TryEndEvent the methods only forward. The flow class stays private to this
    // source, so callers depend on the controller's header alone.
    return SubmarineFlow().OnGetThreshold(threshold, isPremium);
}

engine::Promise<void> SubmarineEventController::OnGetRoomReward() { return SubmarineFlow().OnGetRoomReward(); }

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::OnGetRatingReward()
{
    return SubmarineFlow().OnGetRatingReward();
}

engine::Promise<SubmarineEventController::Answer> SubmarineEventController::OnEndEvent() { return SubmarineFlow().OnEndEvent(); }

engine::Promise<void> SubmarineEventController::GetRating(int type) { return SubmarineFlow().GetRating(type); }

// The HUD entry reaches this same step through Steps(), so a change in the flow affects both ways
// in.
engine::Promise<void> SubmarineEventController::TryGetThresholds() { return SubmarineFlow().TryGetThresholds(); }

engine::Promise<void> SubmarineEventController::GetAllThresholdsWithYouGotWindow()
{
    return SubmarineFlow().GetAllThresholdsWithYouGotWindow();
}

engine::Promise<void> SubmarineEventController::TryGetRoomReward() { return SubmarineFlow().TryGetRoomReward(); }

engine::Promise<void> SubmarineEventController::TryGetRatingReward() { return SubmarineFlow().TryGetRatingReward(); }

engine::Promise<void> SubmarineEventController::TryEndEvent() { return SubmarineFlow().TryEndEvent(); }

engine::Promise<engine::Handle<AbstractAnimationController>> SubmarineEventController::GetPersAnim(
    engine::RectTransform* parent, bool fit)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        // Without an asset manager the promise still resolves, but with an empty handle, so
        // callers must test the handle before using it.
        return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
    }
    // With no user or character loaded yet, the male figure is used.
    const std::string sex = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex()
                                                                                       : UserCharacter::SEX_MALE;
    // With the variant "submarine" the path is "mini_games/submarine/diver_" followed by the sex,
    // so each variant needs its own diver assets under its own name.
    return assets->CreateSpineGraphic("mini_games/" + EVENT_NAME() + "/diver_" + sex, parent, "idle1", fit)
        .Then([holder = engine::Handle<engine::RectTransform>(parent)](engine::Handle<AbstractAnimationController> diver) {
            CharacterStandIn::PlaceIfMissing(diver, holder.Get(), CharacterStandIn::DIVER);
            return diver;
        });
}
