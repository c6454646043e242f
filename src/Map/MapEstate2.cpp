/*
 * Reuses the first estate's steps but picks its own renderer, components and region handling, and
 * adds the puzzle book. The book check needs the bubble group and deferred components, so
 * AddEstateComponents has to run before InitAfter.
 */
#include "Map/MapEstate2.h"

#include "Estate/BubbleGroupControllerComponent.h"
#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapQuestComponent.h"
#include "UI/Screens/Estate/PuzzleBookWindow.h"
#include "User/AllUsers.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

std::shared_ptr<UserEstate2Battlepass> MapEstate2::Battlepass() const
{
    const UserData* owner = nullptr;
    // An empty owner uid counts as the current player; any other owner is looked up by uid among
    // all users.
    if (Game::User != nullptr && (IsHome() || OwnerUid().empty())) {
        owner = Game::User.get();
    } else if (Game::AllUsers != nullptr) {
        owner = Game::AllUsers->GetByUid(OwnerUid()).get();
    }
    return owner != nullptr && owner->UserEstate2Data != nullptr ? owner->UserEstate2Data->UserEstate2Battlepass : nullptr;
}

void MapEstate2::CreateRenderer() { MapBase::CreateRenderer(); }

void MapEstate2::AddEstateComponents()
{
    AddMapComponent<MapQuestComponent>();
    AddMapComponent<BubbleGroupControllerComponent>();
    UpdateLockRegions();
    AddMapComponent<MapDeferredsComponent>();
}

engine::Promise<void> MapEstate2::InitAfter()
{
    ListenToNewRegions();
    StartQuestsOrHide();
    SetZoomAndCameraPositionToRegion(GetLastOpenedRegion());
    CheckBook();
    // Skips MapEstate's version, whose steps are repeated above; calling it too would run them
    // twice.
    return MapBase::InitAfter();
}

void MapEstate2::CheckBook()
{
    std::shared_ptr<UserEstate2Battlepass> pass = Battlepass();
    const auto* groups = GetMapComponent<BubbleGroupControllerComponent>();
    if (pass == nullptr || groups == nullptr || groups->FirstCanBuyBubble() == nullptr) {
        return;
    }
    // Set before the wait, so the flag stays up even if the cut scenes' promise is rejected. The
    // callback holds the pass itself and needs nothing from the map.
    pass->NeedShowBook = true;
    const auto* deferreds = GetMapComponent<MapDeferredsComponent>();
    engine::Promise<void> cutScenes = deferreds != nullptr ? deferreds->WaitCutSceneEndPromise() : engine::Promise<void>::Resolved();
    // A map gone meanwhile ends the wait with a rejection: the book waits for the next visit.
    cutScenes.Then([pass] { pass->CheckBook(); }).Catch([](const std::exception_ptr&) {});
}

void MapEstate2::MapEstate_estateNewRegion(int)
{
    // Unlike the first estate's handler, this one requests no assets for the next region.
    PuzzleBookWindow::LastActiveBookmark = -1;
    UpdateLockRegions();
}
