#include "Core/Controllers/SubmarineEventController.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"

#include "Game.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"

#include <utility>

// The window sells nothing yet: there is no purchase to report to `onBuy`.
void SubmarineEventController::ShowPremiumWindow(std::function<void()>, std::function<void()> onClose)
{
    RegisteredWindow::OpenUntilClosed(PREMIUM_WINDOW).Done([onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        }
    });
}

engine::Promise<engine::Handle<AbstractAnimationController>> SubmarineEventController::GetPersAnim(
    engine::RectTransform*, bool)
{
    return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
}

engine::Promise<void> SubmarineEventController::GetRating(int) { return engine::Promise<void>::Resolved(); }

std::string SubmarineEventController::EVENT_NAME()
{
    const auto game = GlobalMiniGames::GlobalSubmarine();
    return game != nullptr ? game->EventName() : "submarine";
}

std::shared_ptr<CurrentSubmarine> SubmarineEventController::Current()
{
    const auto game = GlobalMiniGames::GlobalSubmarine();
    return game != nullptr ? game->CurrentSubmarine() : nullptr;
}

std::shared_ptr<Item> SubmarineEventController::CoinItem()
{
    const auto record = EventStatic();
    return record != nullptr ? record->CoinItem : nullptr;
}

std::shared_ptr<SubmarineElementLevel> SubmarineEventController::CanUpgradeAnyElement()
{
    const auto record = EventStatic();
    const auto room = Current();
    const auto me = room != nullptr ? room->CurUserSubmarineData() : nullptr;
    if (record == nullptr || me == nullptr || Game::Checks == nullptr) {
        return nullptr;
    }
    for (const auto& element : record->Elements) {
        const auto level = me->GetUpgradeElementLevel(element->Id);
        const auto next = level != nullptr ? level->NextLevel() : nullptr;
        // Only a check: no bank window opens for what is missing.
        if (next != nullptr && Game::Checks->EnoughItems(next->InItems, 1, 0, false)) {
            return level;
        }
    }
    return nullptr;
}

std::shared_ptr<SubmarineStatic> SubmarineEventController::EventStatic()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    return Game::Static->MiniGamesData->GetSubmarine(EVENT_NAME());
}

namespace {

std::optional<SubmarineGameResult>& StoredMapEnd()
{
    static std::optional<SubmarineGameResult> result;
    return result;
}

} // namespace

engine::Promise<void> SubmarineEventController::MapEnd(const SubmarineGameResult& result)
{
    StoredMapEnd() = result;
    return engine::Promise<void>::Resolved();
}

const std::optional<SubmarineGameResult>& SubmarineEventController::LastMapEnd() { return StoredMapEnd(); }

void SubmarineEventController::ForgetLastMapEnd() { StoredMapEnd().reset(); }
