/*
 * Carries out single steps of a meta event on the shown map and its windows: moving the camera,
 * pointing a hand, opening the shop or the training base. The steps keep no state of their own and
 * look up the map, the user and the windows through Game at each call, so a missing one ends the
 * step quietly with nothing or a resolved promise. Work that goes on after a wait looks its
 * objects up again or holds them by handle. RunReturnChain puts a caller's sequence of such steps
 * into a map cut scene.
 */
#include "User/Offers/MetaStoryOfferSteps.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/Map/UserMap.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

#include <string>

// Both a count of zero or less and an item of another class give null, so callers need a single
// check.
std::shared_ptr<SkinItem> MetaStoryOfferSteps::RewardSkin(const std::optional<ItemCount>& reward)
{
    if (!reward || reward->Count <= 0) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<SkinItem>(reward->GetItem());
}

void MetaStoryOfferSteps::LockInput(std::string_view key, bool locked)
{
    // Without a locker the call is dropped, and a later unlock has nothing to undo. Each lock
    // needs an unlock under the same key.
    if (Game::Locker == nullptr) {
        return;
    }
    if (locked) {
        Game::Locker->Lock(key);
    } else {
        Game::Locker->Unlock(key);
    }
}

void MetaStoryOfferSteps::FocusEventBuilding()
{
    // Tested before the wait to avoid scheduling anything off the home map, and again after it,
    // because the pointer read here could be stale five frames later.
    if (dynamic_cast<const MapHome*>(Game::Map()) == nullptr) {
        return;
    }
    Utils::NextFrame(FOCUS_DELAY_FRAMES).Done([] {
        // The map may have changed during the wait.
        const auto* home = dynamic_cast<const MapHome*>(Game::Map());
        const MapObjectStoryOffer* building = home != nullptr ? home->GetStoryOfferMapObject() : nullptr;
        IsoViewPort* viewPort = home != nullptr ? home->ViewPort.Get() : nullptr;
        if (building != nullptr && viewPort != nullptr) {
            viewPort->ZoomAndMoveTo(building, {}, FOCUS_SECONDS).Done();
        }
    });
}

MapObject* MetaStoryOfferSteps::SkinBuilding(const SkinItem& skin)
{
    const MapBase* map = Game::Map();
    // The test for an empty EntityIds has to come before front() below, which is undefined on an
    // empty list.
    if (map == nullptr || skin.EntityIds.empty() || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    const auto entity = Game::Static->Entities->Get(skin.EntityIds.front());
    return entity != nullptr ? map->GetObjectByEntity(*entity) : nullptr;
}

ShopScreen* MetaStoryOfferSteps::OpenFreeShop(const std::shared_ptr<Entity>& building)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || building == nullptr) {
        return nullptr;
    }
    // One shop: a second request of it would stack a copy the player must close again.
    const auto item = ShopItemEntity::FakeShopItem(building);
    return ShopScreen::Of(*windows, item.get());
}

// The promise resolves only after the camera move and the full time of the hand, so a caller can
// chain its next step on it. With no view port the move counts as done and the hand is still
// created.
engine::Promise<void> MetaStoryOfferSteps::ZoomAndHand(MapObject* target)
{
    const MapBase* map = Game::Map();
    if (target == nullptr || map == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The building may be destroyed while the camera moves, so the continuation keeps a handle and
    // not the raw pointer.
    const engine::Handle<MapObject> held(target);
    const engine::Promise<void> moved = map->ViewPort ? map->ViewPort->ZoomAndMoveTo(target, {}, HAND_ZOOM_SECONDS)
                                                      : engine::Promise<void>::Resolved();
    return moved
        .Then([held] {
            return TutorHand::CreateHand(held.Get());
        })
        .Then([](const engine::Handle<TutorHand>& hand) {
            // The hand may be gone before its time is up, for instance with its map. The handle is
            // therefore read again after the wait, and closing is skipped when it is empty.
            return Utils::Wait(HAND_SECONDS).Then([hand] {
                if (TutorHand* shown = hand.Get()) {
                    shown->Close();
                }
            });
        });
}

void MetaStoryOfferSteps::OpenTrainingBaseOnAnimal(const std::optional<ItemCount>& reward)
{
    const UserData* user = Game::User.get();
    const std::shared_ptr<Item> item = reward ? reward->GetItem() : nullptr;
    std::shared_ptr<UserRacingAnimal> animal =
        user != nullptr && user->Animals != nullptr && item != nullptr ? user->Animals->GetByItem(*item) : nullptr;
    // Without settings the needed level is 0, which leaves the checks on the user, the map and the
    // building to decide.
    const int needLevel = Game::Static != nullptr && Game::Static->Settings != nullptr
        ? Game::Static->Settings->LEVEL_NEED_ANIMAL_UPGRADER
        : 0;
    if (user == nullptr || user->Level == nullptr || user->Level->Id < needLevel) {
        return;
    }
    const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    const auto* home = map != nullptr && map->IsFarm() && map->IsHome() ? dynamic_cast<const MapHome*>(map) : nullptr;
    const MapObject* upgrader = home != nullptr ? home->GetAnimalUpgrader() : nullptr;
    // All conditions are tested before OfWindow is called, so a player without the animal or a
    // built upgrader sees no window at all.
    if (upgrader == nullptr || !upgrader->IsBuilt() || animal == nullptr) {
        return;
    }
    TrainingBaseWindow* window = TrainingBaseWindow::OfWindow();
    if (window == nullptr) {
        return;
    }
    const engine::Handle<TrainingBaseWindow> opened(window);
    // The animal is captured by shared pointer and lives through the tutorials, while the window
    // is held by handle since the player may close it first. If the tutorial promise is rejected,
    // the empty handler absorbs it and the window stays as it was opened.
    window->TutorPromise.Done(
        [opened, animal] {
            if (TrainingBaseWindow* shown = opened.Get()) {
                shown->OpenOnAnimal(animal);
            }
        },
        [](const std::exception_ptr&) {});
}

bool MetaStoryOfferSteps::IsHomeFarmLoaded(const UserMap& userMap)
{
    // The farm test is made on the given user map, while the home test is made on the map the
    // loader currently shows.
    const MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    return userMap.Area().IsFarm() && map != nullptr && map->IsHome();
}

void MetaStoryOfferSteps::RunReturnChain(const std::string& cutScene, const engine::Promise<void>& start,
    const engine::Promise<void>& tutorCreated, std::function<engine::Promise<void>()> body)
{
    // While start-up windows are still to be shown, their queue takes the place of `start`, which
    // is then not waited for. With no window controller, `start` is used.
    const auto* serverWindows = Game::ServerWindowsController.get();
    const engine::Promise<void> begin
        = serverWindows == nullptr || serverWindows->IsStartWindowsShowed() ? start : serverWindows->QueueDeferred();
    // Created before the chain and shared by its copies: the map component receives one to learn
    // when the scene is over, and the Finally step resolves another.
    engine::Promise<void> sceneEnd;
    begin
        .Then([cutScene, sceneEnd] {
            MapBase* map = Game::Map();
            // With no map there is no cut scene to wait for, and the chain goes on to the body all
            // the same.
            return map != nullptr ? map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(cutScene, sceneEnd, true)
                                  : engine::Promise<void>::Resolved();
        })
        .Then([tutorCreated] { return tutorCreated; })
        .Then([] {
            // The window on screen is read only now, after the earlier waits, so it is the one
            // open at this moment that has to close before the body starts.
            WindowsController* windows = Game::Windows();
            const AbstractWindow* open = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
            return open != nullptr ? open->ClosePromise() : engine::Promise<void>::Resolved();
        })
        .Then([body = std::move(body)] { return body(); })
        .Finally([sceneEnd]() mutable {
            // Finally stands before Catch and so runs after success and rejection alike; otherwise
            // a body that ends with Ended() would leave the cut scene open. The pending test keeps
            // the promise from being settled twice.
            if (sceneEnd.IsPending()) {
                sceneEnd.Resolve();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}
