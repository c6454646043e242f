#include "Core/Controllers/ForestEventController.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Forest/ForestGetRewardFromCellOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestMapGenOperation.h"
#include "Network/Queries/Operations/Api/Forest/ForestUseItemOnCellOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/ForestStatic.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include <utility>

namespace {

QueryManager* ForestQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

} // namespace

// The window sells nothing yet: there is no purchase to report to `onBuy`.
void ForestEventController::ShowPremiumWindow(std::function<void()>, std::function<void()> onClose)
{
    RegisteredWindow::OpenUntilClosed(PREMIUM_WINDOW).Done([onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        }
    });
}

engine::Promise<engine::Handle<AbstractAnimationController>> ForestEventController::GetPersAnim(
    engine::RectTransform*, bool)
{
    return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
}

engine::Promise<void> ForestEventController::GetRating(int) { return engine::Promise<void>::Resolved(); }

std::string ForestEventController::EVENT_NAME()
{
    const auto game = GlobalMiniGames::GlobalForest();
    return game != nullptr ? game->EventName() : EVENT_TYPE;
}

std::string ForestEventController::Music()
{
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
    return Game::Static->MiniGamesData->GetForest(EVENT_NAME());
}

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

std::vector<std::shared_ptr<Item>> ForestEventController::AllBoosts() { return {Boost1Item(), Boost2Item(), Boost3Item()}; }

engine::Promise<void> ForestEventController::TryGenerateMap(std::function<void()> beforeUpdate)
{
    const auto room = Current();
    const auto field = room != nullptr ? room->Field() : nullptr;
    QueryManager* queries = ForestQueries();
    const bool active = room != nullptr && room->GlobalMiniGame != nullptr && room->GlobalMiniGame->IsActive();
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
        queries->MultiRequest(std::make_shared<ForestUseItemOnCellOperation>(cell.ServerCol, cell.ServerRow, boost->Id))
            .Catch([](const std::exception_ptr&) {});
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*boost, 1, Areas::FARM, true);
    }
}

void ForestEventController::GetRewardFromCell(
    ForestFieldCell& cell, bool needDelete, bool needDrop, engine::Vector3 dropPosition)
{
    if (!cell.HaveReward() || cell.IsQuerySended()) {
        return;
    }
    cell.OnQuerySend();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (!needDelete && items != nullptr) {
        if (cell.InItems && !cell.InItems->empty()) {
            items->RemoveItems(*cell.InItems, Areas::FARM);
        }
        if (cell.OutItems && !cell.OutItems->empty()) {
            items->AddItems(*cell.OutItems, Areas::FARM);
            if (needDrop && Game::HUD) {
                Game::HUD->DropController().DropItems(*cell.OutItems, dropPosition);
            }
        }
    }
    if (QueryManager* queries = ForestQueries()) {
        queries->MultiRequest(std::make_shared<ForestGetRewardFromCellOperation>(cell.ServerCol, cell.ServerRow, needDelete))
            .Catch([](const std::exception_ptr&) {});
    }
    cell.ClearReward();
    const auto room = Current();
    GlobalMiniGames::TriggerEventOnForestCellsUpdate(room != nullptr ? room->Offer() : nullptr, false);
}
