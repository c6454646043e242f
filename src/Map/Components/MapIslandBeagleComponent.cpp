/*
 * Compares the island's record with the objects on the map whenever the record reports an update,
 * and creates or removes the dog and the chest to match. Check does the comparing and then hands
 * over to UpdateState, which starts the chest scene or the wandering on a change of _lastState.
 * The scene is a chain of promise steps with a guard that stops it once the dog, the chest or this
 * component is gone. After the reward the chain calls Check again, so the record decides what
 * comes next.
 */
#include "Map/Components/MapIslandBeagleComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/BeagleIsland.h"
#include "Map/MapObjects/BeagleIslandChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Map/ObjectAnimHelper.h"
#include "Map/Offers/MapOfferBeagle.h"
#include "Static/Entities/Entity.h"
#include "Tutors/TutorHand.h"
#include "UI/ServerWindowsController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Components/UserMapBeagleComponent.h"
#include "User/Map/Components/UserMapObjectBeagleComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectFactory.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/Utils.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The text says why a scene stopped, but the Catch in RunToChest drops it; the rejection serves to
// skip the remaining steps.
std::exception_ptr IslandBeagleStop(const char* why)
{
    return std::make_exception_ptr(std::runtime_error(std::string("[MapIslandBeagleComponent] ") + why));
}

IsoCell IslandBeagleCell(const UserMapBeagleComponent::Cell& cell) { return {cell.x, cell.y}; }

// A tutorial may have left its hand on the chest; the chest is opened without one.
void RemoveIslandChestHands(BeagleIslandChest* chest)
{
    if (chest == nullptr) {
        return;
    }
    for (TutorHand* hand : chest->GetGameObject().GetComponentsInChildren<TutorHand>(true)) {
        hand->Close();
    }
}

engine::Promise<void> WhenIslandWindowsClosed()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

} // namespace

// One run of the chest scene: its cut-scene end and whether it took the chest away itself.
struct MapIslandBeagleComponent::Scene {
    // Passed to the cut-scene queue at the start. RunToChest resolves it after the digging, or in
    // its Finally when a step stopped the scene earlier.
    engine::Promise<void> End;
    engine::Handle<BeagleIsland> Dog;
    engine::Handle<BeagleIslandChest> Chest;
    // Lets IsSceneBroken tell the scene's own removal of the chest from a removal by Check.
    bool RemovedChest = false;
};

MapIslandBeagleComponent::~MapIslandBeagleComponent() { _updated.Dispose(); }

void MapIslandBeagleComponent::Create()
{
    MapAbstractComponent::Create();
    UserBeagle = Map != nullptr ? UserMap().GetUserMapComponent<UserMapBeagleComponent>() : nullptr;
    // Dropping the old subscription first keeps a repeated Create from leaving one to a former
    // record.
    _updated.Dispose();
    if (UserBeagle != nullptr) {
        _updated = UserBeagle->Updated.Subscribe(_alive.Wrap([this] { OnOfferUpdated(); }));
    }
    Check();
}

void MapIslandBeagleComponent::Destroy()
{
    _updated.Dispose();
    MapAbstractComponent::Destroy();
}

void MapIslandBeagleComponent::OnOfferUpdated() { Check(); }

// The dog comes before the chest because SetChestPoint measures from the dog's cell, and
// UpdateState comes last because it reads both handles. A second call with an unchanged record
// finds the handles set and _lastState current, and changes nothing.
void MapIslandBeagleComponent::Check()
{
    if (UserBeagle == nullptr || IsDisposed) {
        return;
    }
    if (UserBeagle->HasBeagle() && !_beagle) {
        CreateBeagle();
    } else if (!UserBeagle->HasBeagle() && _beagle) {
        DestroyBeagle();
    }
    if (UserBeagle->HasChest() && !_chest) {
        CreateChest();
    } else if (!UserBeagle->HasChest() && _chest) {
        DestroyChest();
    }
    if (_beagle) {
        UpdateState();
    }
}

void MapIslandBeagleComponent::CreateBeagle()
{
    if (Map == nullptr || UserBeagle == nullptr || UserBeagle->BeagleEntity == nullptr) {
        return;
    }
    const std::shared_ptr<Entity>& entity = UserBeagle->BeagleEntity;
    // An object already on the map for this entity is adopted if it is a BeagleIsland; otherwise a
    // new one is made with the entity's size.
    auto* beagle = dynamic_cast<BeagleIsland*>(Map->GetObjectByEntity(*entity));
    if (beagle == nullptr) {
        beagle = &Map->CreateIsoObject<BeagleIsland>({entity->SizeX(), entity->SizeY()});
        beagle->SceneClass = "BeagleIsland";
        Map->AddChild(*beagle, true);
    }
    _beagle = beagle;
    if (auto model = UserMap().Factory().OfEntity(-1, entity)) {
        model->AddUserMapComponent<UserMapObjectBeagleComponent>();
        beagle->UpdateByUserMapObject(model, true, true);
    }
    beagle->SetMovableLogic(std::make_unique<BeagleMoveLogic>(WALK_SPEED, RUN_SPEED));
    if (UserBeagle->BeaglePos) {
        beagle->SetPosition(IslandBeagleCell(*UserBeagle->BeaglePos), true, true);
    }
}

void MapIslandBeagleComponent::DestroyBeagle()
{
    // A dog already gone or outside a container needs no removal, but the handle is cleared in
    // either case so that Check can make a new dog.
    if (BeagleIsland* beagle = _beagle.Get(); beagle != nullptr && beagle->Container() != nullptr) {
        beagle->Container()->RemoveChild(*beagle);
    }
    _beagle = {};
}

void MapIslandBeagleComponent::CreateChest()
{
    if (Map == nullptr || UserBeagle == nullptr || UserBeagle->ChestEntity == nullptr) {
        return;
    }
    const std::shared_ptr<Entity>& entity = UserBeagle->ChestEntity;
    auto& chest = Map->CreateIsoObject<BeagleIslandChest>({entity->SizeX(), entity->SizeY()});
    chest.SceneClass = "BeagleIslandChest";
    Map->AddChild(chest, true);
    // Set before SetChestPoint, which finds the chest through this handle.
    _chest = &chest;
    if (auto model = UserMap().Factory().OfEntity(-1, entity)) {
        chest.UpdateByUserMapObject(model, true, true);
    }
    // The chest stays invisible while the dog runs; DigAndShow sets the alpha to 1.
    chest.SetAlpha(0.0f);
    SetChestPoint();
}

void MapIslandBeagleComponent::DestroyChest()
{
    if (BeagleIslandChest* chest = _chest.Get(); chest != nullptr && chest->Container() != nullptr) {
        chest->Container()->RemoveChild(*chest);
    }
    _chest = {};
}

void MapIslandBeagleComponent::SetChestPoint()
{
    BeagleIslandChest* chest = _chest.Get();
    if (chest == nullptr || UserBeagle == nullptr || Map == nullptr || Map->TileMatrix == nullptr) {
        return;
    }
    const IsoTileMatrixAbstract& matrix = *Map->TileMatrix;
    // Without a dog the search starts from the chest's own cell.
    const IsoCell dogCell = _beagle ? _beagle->Position() : chest->Position();
    const std::optional<IsoCell> stored
        = UserBeagle->ChestPos ? std::optional(IslandBeagleCell(*UserBeagle->ChestPos)) : std::nullopt;
    // The search sees the map only through two callbacks: one gives a cell's tile type, or nullopt
    // where there is no tile, and the other asks the chest whether it may stand on that type.
    const IsoCell cell = MapOfferBeagle::FindChestCell(dogCell, stored,
        [&matrix](IsoCell at) -> std::optional<TileBaseType> {
            return matrix.IsTileExist(at) ? std::optional(matrix.GetTileType(at)) : std::nullopt;
        },
        [chest](TileBaseType type) { return chest->CanPlaceOnTileType(type); });
    chest->SetPosition(cell, true, true);
}

// Acts on transitions only. _lastState begins at -1, so the first call acts either way: no chest
// gives 0 and wandering, a chest gives 1 and the scene.
void MapIslandBeagleComponent::UpdateState()
{
    const bool hasChest = static_cast<bool>(_chest);
    if (hasChest && _lastState != STATE_CHEST) {
        // Written before the scene starts, so an update arriving while it runs does not start a
        // second one.
        _lastState = STATE_CHEST;
        RunToChest().Done();
    } else if (!hasChest && _lastState != STATE_NONE) {
        _lastState = STATE_NONE;
        StartMoving();
    }
}

void MapIslandBeagleComponent::StartMoving()
{
    if (BeagleMoveLogic* logic = _beagle ? _beagle->BeagleMoveLogic() : nullptr) {
        logic->SetIsRandomMoving(true);
    }
}

// The current handles are compared with the scene's own, so a dog or chest replaced by a new one
// also stops the scene. Once RemovedChest is set a missing chest no longer counts, while a missing
// dog still does. Run, DigAndShow and DigAndTurnUp use _beagle and _chest without testing them and
// rely on this check.
bool MapIslandBeagleComponent::IsSceneBroken(const Scene& scene) const
{
    const bool dogGone = !scene.Dog || scene.Dog->Disposed || _beagle.Get() != scene.Dog.Get();
    const bool chestGone = !scene.Chest || scene.Chest->Disposed || _chest.Get() != scene.Chest.Get();
    return dogGone || (!scene.RemovedChest && chestGone);
}

// Waits for its turn among the cut scenes, for both models and for the deferred server windows
// before anything moves. The steps share one Scene through a shared_ptr, so it lives as long as
// the last of them. The chest must be alive on entry, which UpdateState makes sure of.
engine::Promise<void> MapIslandBeagleComponent::RunToChest()
{
    auto scene = std::make_shared<Scene>();
    scene->Dog = _beagle;
    scene->Chest = _chest;
    auto* deferreds = Map != nullptr ? Map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    const engine::Promise<void> turn = deferreds != nullptr
        ? deferreds->WaitCutSceneEndAndRun(CUT_SCENE_NAME, scene->End, true)
        : engine::Promise<void>::Resolved();
    _chest->SetAnim(BeagleIslandChest::IDLE_DOWN, false).Done();
    const std::weak_ptr<const bool> alive = _alive.Token();
    EveryThenPromise chain([this, alive, scene] {
        // Expiry is tested first because IsSceneBroken reads members of this component.
        if (alive.expired() || IsSceneBroken(*scene)) {
            return engine::Promise<void>::Rejected(IslandBeagleStop("The dog or the chest went during the chest scene"));
        }
        return engine::Promise<void>::Resolved();
    });
    chain.Then([turn] { return turn; })
        .Then([scene] { return engine::Promise<void>::All({scene->Dog->LoadContentPromise, scene->Chest->LoadContentPromise}); })
        .Then([] {
            return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                            : engine::Promise<void>::Resolved();
        })
        .Then([this] {
            // Destroy does not touch _alive, so a component that is disposed but still exists has
            // to be caught by its own flag.
            return IsDisposed ? engine::Promise<void>::Rejected(IslandBeagleStop("The island went before its chest scene"))
                              : engine::Promise<void>::Resolved();
        })
        .Then([this] { return ClearScreens(); })
        .Then([this] { return Run(); })
        .Then([this] { return DigAndShow(); })
        .Then([this] { return DigAndTurnUp(); })
        .Then([scene] {
            // The cut scene ends here, before WaitChestOpened, so the open-ended wait for the
            // player's tap is not part of it.
            if (scene->End.IsPending()) {
                scene->End.Resolve();
            }
        })
        .Then([this] { return WaitChestOpened(); })
        .Then([this, scene] {
            // Without the flag the guard would take the missing chest for a broken scene, and the
            // reward step would be skipped.
            scene->RemovedChest = true;
            DestroyChest();
        })
        .Then([this] { return SetReward(); })
        .Then([this] { Check(); });
    return chain.Base()
        .Finally([scene] {
            // Still pending here means that a step stopped the scene before its normal end;
            // without this the cut scene would stay open.
            if (scene->End.IsPending()) {
                scene->End.Resolve();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// The server queue is emptied before the wait, as windows still in it could open and prolong it.
// After the open windows have closed and a frame has passed, the remaining screens are closed and
// the wait is repeated for them.
engine::Promise<void> MapIslandBeagleComponent::ClearScreens() const
{
    if (Game::ServerWindowsController != nullptr) {
        Game::ServerWindowsController->ClearQueue();
    }
    return WhenIslandWindowsClosed()
        .Then([] { return Utils::NextFrame(); })
        .Then([] {
            // Asked for again, since the controller may have changed during the wait.
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->CloseAllScreensPromise(CUT_SCENE_NAME, false)
                                      : engine::Promise<void>::Resolved();
        })
        .Then([] { return WhenIslandWindowsClosed(); });
}

engine::Promise<void> MapIslandBeagleComponent::Run()
{
    BeagleIsland& dog = *_beagle;
    if (BeagleMoveLogic* logic = dog.BeagleMoveLogic()) {
        // Wandering is switched off first, so that it does not compete with the run for the dog.
        logic->SetIsRandomMoving(false);
        // This RUN_SPEED belongs to BeagleIsland, not to the component, which has a constant of
        // the same name; the WALK_SPEED restored after the run is the component's.
        logic->Speed = BeagleIsland::RUN_SPEED;
    }
    dog.DestroyBubble();
    if (Game::Sound) {
        Game::Sound->PlaySoundDogWoof();
    }
    const engine::Handle<BeagleIsland> running(&dog);
    return dog.RunTo(*_chest).Then([running] {
        if (BeagleMoveLogic* logic = running ? running->BeagleMoveLogic() : nullptr) {
            logic->Speed = WALK_SPEED;
        }
    });
}

engine::Promise<void> MapIslandBeagleComponent::DigAndShow()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundDogDig();
    }
    BeagleIslandChest& chest = *_chest;
    chest.SetAlpha(1.0f);
    chest.SetAnim(BeagleIslandChest::IDLE_DOWN, false).Done();
    const engine::Handle<BeagleIsland> dog = _beagle;
    // The cell is copied now, so the delayed dig does not need the chest.
    const IsoCell cell = chest.Position();
    engine::Promise<void> dig = Utils::Wait(DIG_DELAY_SECONDS).Then([dog, cell] {
        return dog ? dog->DigTo(cell) : engine::Promise<void>::Resolved();
    });
    // The chest's appearance takes 0.5 seconds and the dig begins 0.05 seconds after the step
    // starts, so they overlap; the step ends when the later of the two does.
    return engine::Promise<void>::All({ObjectAnimHelper::ShowAnim(chest, CHEST_SHOW_SECONDS), dig});
}

engine::Promise<void> MapIslandBeagleComponent::DigAndTurnUp()
{
    const engine::Handle<BeagleIsland> dog = _beagle;
    const engine::Handle<BeagleIslandChest> chest = _chest;
    // The dog's WAIT and the chest's IDLE are started with Done and not returned, so the step ends
    // with the dig and the BURIED animation and is not held by what follows them.
    engine::Promise<void> dig = _beagle->DigTo(_chest->Position()).Then([dog] {
        if (BeagleMoveLogic* logic = dog ? dog->BeagleMoveLogic() : nullptr) {
            logic->PlayAnim(BeagleMoveLogic::WAIT, true).Done();
        }
    });
    engine::Promise<void> buried = _chest->SetAnim(BeagleIslandChest::BURIED, false).Then([chest] {
        if (chest) {
            chest->SetAnim(BeagleIslandChest::IDLE, true).Done();
        }
    });
    return engine::Promise<void>::All({dig, buried});
}

engine::Promise<void> MapIslandBeagleComponent::WaitChestOpened()
{
    RemoveIslandChestHands(_chest.Get());
    const engine::Handle<BeagleIslandChest> chest = _chest;
    return _chest->ClickPromise.Then([chest] {
        // Hands are removed a second time, as one may have been put on the chest while it waited
        // for the tap.
        RemoveIslandChestHands(chest.Get());
        return chest ? chest->SetAnim(BeagleIslandChest::OPEN, false) : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> MapIslandBeagleComponent::SetReward()
{
    if (UserBeagle == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return UserBeagle->GetReward().Then(_alive.Wrap([this](const std::vector<ItemCount>& items) {
        if (items.empty()) {
            GameLogger::warning("no items for beagle reward");
        } else {
            // The window is not awaited, so the chain's last Check does not depend on the player
            // closing it.
            YouGotItemsWindow::Of(items, 0).Done();
        }
        // Reset with or without items, so the Check that follows can start another scene if the
        // record holds a chest again.
        _lastState = STATE_NONE;
    }));
}
