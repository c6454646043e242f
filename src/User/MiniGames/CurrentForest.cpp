/*
 * Ties a forest event room to the forest game. Server records of players feed their entries and,
 * for the current player, the field, while map generation, boosts and cell rewards are passed on
 * to ForestEventController. UpdateUsers runs the base step first and then fills in the forest
 * part. CheckAlarm switches the alarm from the game's status, the due thresholds and the current
 * player's keys.
 */
#include "User/MiniGames/CurrentForest.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameForestPlayer.h"
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserForestData.h"
#include "User/UserData.h"

#include <utility>

namespace {

// The forest game locks input under the forest lobby's name.
constexpr const char* FOREST_LOCK_KEY = "ForestMainWindow";

} // namespace

// The room hands itself over while _field is still unset, so the ForestField constructor must not
// ask it for Field().
CurrentForest::CurrentForest(std::string id, ::GlobalMiniGame* globalMiniGame)
    : CurrentMiniGame(std::move(id), globalMiniGame), _field(std::make_shared<ForestField>(this))
{
}

CurrentForest::~CurrentForest() = default;

// Reads nothing specific to the forest; that data comes in through UpdateUsers.
void CurrentForest::Update(const ServerMiniGameData* data) { CurrentMiniGame::Update(data); }

void CurrentForest::UpdateUsers(const ServerMiniGameData* data)
{
    CurrentMiniGame::UpdateUsers(data);
    const auto players = data != nullptr ? data->PlayersAs<ServerMiniGameForestPlayer>() : std::nullopt;
    if (!players) {
        return;
    }
    for (const auto& [id, player] : *players) {
        // The cast gives null for an entry that is missing or of another kind, and such a record
        // is skipped without stopping the rest.
        const auto user = std::dynamic_pointer_cast<UserForestData>(GetUserById(id));
        if (user == nullptr) {
            continue;
        }
        user->UpdateForestData(&player);
        // Only the current player's field is kept.
        if (user == CurrentUser() && _field != nullptr) {
            _field->Update(&player);
        }
    }
}

// Naming UserForestData here is what lets the casts in UpdateUsers and CurUserForestData succeed.
CurrentMiniGame::UserPtr CurrentForest::GetUserById(int playerId) { return FindOrAddUser<UserForestData>(playerId); }

void CurrentForest::CheckAlarm()
{
    // When something needed for the decision is missing, the alarm keeps its present state; it is
    // not switched off.
    const auto me = CurUserForestData();
    if (me == nullptr || Game::User == nullptr || Game::User->Settings == nullptr || GlobalMiniGame == nullptr) {
        return;
    }
    const int status = GlobalMiniGame->MiniGameStatus();
    // A waiting prize decides alone, and the return keeps the checks below from switching the
    // alarm off again.
    if (status == GlobalMiniGame::STATUS_CAN_GET_PRIZE) {
        EnableDisableAlarm(true);
        return;
    }
    // One cause is enough here. Due thresholds count in each status that gets this far, but keys
    // only while the game is active: a player who needs keys after the end gets no alarm for them.
    EnableDisableAlarm(!Thresholds->GetNeedOpenThresholds(true).empty()
        || (me->NeedKeyAlarm() && status == GlobalMiniGame::STATUS_ACTIVE) || status == GlobalMiniGame::STATUS_GOT_PRIZE);
}

std::string CurrentForest::LockKey() const { return FOREST_LOCK_KEY; }

bool CurrentForest::IsHalloween() const { return ForestEventController::IsHalloween(); }

std::string CurrentForest::EventName() const { return ForestEventController::EVENT_NAME(); }

engine::Promise<void> CurrentForest::TryGenerateMap(std::function<void()> beforeUpdate)
{
    return ForestEventController::TryGenerateMap(std::move(beforeUpdate));
}

std::shared_ptr<Item> CurrentForest::Boost1Item() const { return ForestEventController::Boost1Item(); }

std::shared_ptr<Item> CurrentForest::Boost2Item() const { return ForestEventController::Boost2Item(); }

std::shared_ptr<Item> CurrentForest::Boost3Item() const { return ForestEventController::Boost3Item(); }

std::vector<std::shared_ptr<Item>> CurrentForest::AllBoosts() const { return ForestEventController::AllBoosts(); }

void CurrentForest::BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool needUpdate)
{
    ForestEventController::BoostUse(boost, cell, needUpdate);
}

void CurrentForest::GetRewardFromCell(
    ForestFieldCell& cell, bool needDelete, bool needUpdate, engine::Vector3 dropPosition)
{
    ForestEventController::GetRewardFromCell(cell, needDelete, needUpdate, dropPosition);
}

void CurrentForest::OnCellsUpdate(bool wasShift)
{
    // SetField accepts a null field, so the check is needed even though the constructor makes one.
    if (_field != nullptr) {
        _field->OnUpdate(wasShift);
    }
}

void CurrentForest::OpenNotEnoughWindow(
    const std::vector<ItemCount>& needItems, std::function<void()> onClose, bool /*needSearch*/)
{
    // The description's key starts with the game type: a type of "forest" would give
    // "forest_not_enough_desc".
    OpenMiniGameNotEnoughWindow(needItems, {}, Game::Localize(GameType + "_not_enough_desc"), std::move(onClose), true);
}

std::shared_ptr<Item> CurrentForest::LollipopItem() const { return ForestEventController::LollipopItem(); }

std::shared_ptr<UserForestData> CurrentForest::CurUserForestData() const
{
    return std::dynamic_pointer_cast<UserForestData>(CurrentUser());
}

void CurrentForest::OpenMiniGameNotEnoughWindow(const std::vector<ItemCount>& needItems, const std::string& title,
    const std::string& desc, std::function<void()> onClose, bool needSearch)
{
    // The window keeps the event's own record of this room, never a second owner of it.
    std::shared_ptr<CurrentMiniGame> room = ForestEventController::Current();
    // Wrapping `this` in a new shared pointer would delete the room twice, so the controller's
    // pointer is used, and only if it refers to this very room. For a room that is not the event's
    // current one the window gets null.
    if (room.get() != this) {
        room = nullptr;
    }
    MiniGameNotEnoughWindow::Of(std::move(room), needItems, title, desc, std::move(onClose), needSearch);
}
