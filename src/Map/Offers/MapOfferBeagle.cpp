/*
 * Keeps a dog and a chest on the map in step with an offer and plays the scene in which the dog
 * digs the chest up. Start and updates of this offer go through Check, which creates or removes
 * the two objects and then lets UpdateState choose between random walking and the chest scene.
 * RunToChest chains that scene on promises; its steps share one Scene, which records what the
 * camera part put on so that a scene cut short still releases it. After the chest is opened and
 * removed, the reward is claimed and Check runs once more.
 */
#include "Map/Offers/MapOfferBeagle.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectBeagleComponent.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/Beagle.h"
#include "Map/MapObjects/BeagleChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Map/ObjectAnimHelper.h"
#include "Map/Offers/MapOfferController.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/HUD/IHud.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/Components/UserMapObjectBeagleComponent.h"
#include "User/Map/Expansions/UserMapExpansion.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Offers/UserOfferBeagle.h"
#include "Utils/PromiseUtils/EveryThenPromise.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Compared with the wave's iteration number, so a search from the dog leaves iterations below 6
// untested.
constexpr int BEAGLE_CHEST_MIN_STEPS_FROM_DOG = 6;
constexpr float BEAGLE_CAMERA_SECONDS = 0.5f;
constexpr float BEAGLE_CAMERA_ZOOM_IN = 1.0f;
constexpr float BEAGLE_CAMERA_ZOOM_OUT = 0.8f;
constexpr float BEAGLE_CHEST_FADE_SECONDS = 0.5f;
constexpr float BEAGLE_DIG_DELAY_SECONDS = 0.05f;
constexpr float BEAGLE_HIDE_SECONDS = 0.15f;
// Side of the square of cells cleared for the scene, counted from the chest's own cell: 3 gives 9
// cells.
constexpr int BEAGLE_HIDE_BLOCK = 3;

// Wraps the reason a chest scene stops early as a rejection. The scene's last Catch swallows it,
// so stopping early is not an error for the caller.
std::exception_ptr BeagleSceneStop(const char* why)
{
    return std::make_exception_ptr(std::runtime_error(std::string("[MapOfferBeagle] ") + why));
}

IsoCell BeagleCellOf(const UserOfferBeagle::Cell& cell) { return {cell.x, cell.y}; }

// The scene's last camera step and its Finally both settle the same promise; the pending test
// makes the second call do nothing.
void BeagleSettle(engine::Promise<void> promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

} // namespace

MapOfferBeagle::MapOfferBeagle(MapOfferController& controller, std::shared_ptr<::UserOffer> userOffer)
    : MapOfferBase(controller, std::move(userOffer))
{
}

// The event delegate holds a raw this, so it has to be unregistered before the object goes, even
// when Dispose was not called.
MapOfferBeagle::~MapOfferBeagle() { RemoveListener(); }

// Gives null when the offer is of another kind or absent, so callers test the result before use.
std::shared_ptr<::UserOfferBeagle> MapOfferBeagle::UserOfferBeagle() const
{
    return std::dynamic_pointer_cast<::UserOfferBeagle>(UserOffer());
}

// Needs the object to be owned by a shared_ptr already, so it cannot be used from the constructor
// or the destructor. Start relies on it through Check and the bubble timer.
std::shared_ptr<MapOfferBeagle> MapOfferBeagle::Self()
{
    return std::static_pointer_cast<MapOfferBeagle>(shared_from_this());
}

// Works on two functions instead of the map, so the choice depends on the arguments alone. With
// the dog at (20, 20) and no chest cell, the wave starts at (20, 20) and the first placeable cell
// past the skipped iterations wins. With a chest cell of (5, 5) that cannot hold the chest, the
// wave starts at (5, 5) with nothing skipped. When a search finds nothing, its starting cell is
// returned, placeable or not.
IsoCell MapOfferBeagle::FindChestCell(IsoCell dogCell, std::optional<IsoCell> chestPos, const TileAt& tileAt, const CanPlace& canPlace)
{
    const auto placeable = [&](IsoCell cell) {
        const std::optional<TileBaseType> tile = tileAt(cell);
        return tile.has_value() && canPlace(*tile);
    };
    const auto search = [&](IsoCell from, int searchStart) -> std::optional<IsoCell> {
        std::optional<IsoCell> chosen;
        PathFinder::getWave(from, [&](IsoCell cell, int iteration) {
            // Early iterations answer true without looking at the tile, so cells close to the
            // start are neither chosen nor refused, even where there is no tile.
            if (iteration < searchStart) {
                return true;
            }
            // Once a cell is chosen, further calls answer false and cannot replace it, so the
            // first match stands.
            if (chosen.has_value() || !tileAt(cell).has_value()) {
                return false;
            }
            if (placeable(cell)) {
                chosen = cell;
            }
            return !chosen.has_value();
        });
        return chosen;
    };
    if (!chestPos.has_value() || *chestPos == IsoCell{0, 0}) {
        return search(dogCell, BEAGLE_CHEST_MIN_STEPS_FROM_DOG).value_or(dogCell);
    }
    if (placeable(*chestPos)) {
        return *chestPos;
    }
    // A start of -1 keeps the skip test above from holding back the nearest cells.
    return search(*chestPos, -1).value_or(*chestPos);
}

// Listening begins before the first Check, so an offer update raised while Check runs is heard as
// well.
void MapOfferBeagle::Start()
{
    MapOfferBase::Start();
    AddListener();
    Check();
    ShowDialoguesRepeat();
}

void MapOfferBeagle::Dispose()
{
    RemoveListener();
    MapOfferBase::Dispose();
}

// Being available comes before being bought: an offer that is both opens its window and shows no
// bubble. The result is null for a bubble, for a missing offer and when there is no windows
// controller.
AbstractWindow* MapOfferBeagle::OnClick()
{
    const auto offer = UserOfferBeagle();
    if (offer == nullptr) {
        return nullptr;
    }
    if (offer->IsAvailable()) {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? WindowsControllerExtension::OpenOfferBeagleWindow(*windows, *offer) : nullptr;
    }
    if (offer->IsBough) {
        ShowDialogue();
    }
    return nullptr;
}

// The random-moving test keeps the dog quiet during the chest scene, because Run turns random
// moving off and StartMoving turns it on again. The empty-list test also protects ShowDialogue,
// which picks a random message.
bool MapOfferBeagle::CanShowBubble() const
{
    const auto offer = UserOfferBeagle();
    const ::BeagleMoveLogic* logic = _beagle ? _beagle->BeagleMoveLogic() : nullptr;
    if (IsDisposed() || offer == nullptr || !offer->IsBough || offer->BubbleMessages.empty() || logic == nullptr
        || !logic->IsRandomMoving()) {
        return false;
    }
    // Once every expansion is open the dog has nothing left to talk about.
    const auto* home = dynamic_cast<const MapHome*>(Map());
    // The expansion limit applies to a home map that has its expansions; on another map the dog
    // may go on talking.
    return home == nullptr || home->Expansions == nullptr || !home->Expansions->NotAvailableExpansions().empty();
}

engine::Promise<void> MapOfferBeagle::ShowDialogue()
{
    // CanShowBubble has already established that the dog and the offer exist and that there is a
    // message to pick.
    if (CanShowBubble()) {
        _beagle->ShowDialogue(Utils::RandomElement(UserOfferBeagle()->BubbleMessages), BUBBLE_SECONDS);
    }
    return engine::Promise<void>::Resolved();
}

// Each round waits, tries one bubble and arms the next wait, so a delay of 30 means a try every 30
// seconds, the first one after 30. The delay is read again each round; a value of 0 or less, or
// disposal, ends the loop.
void MapOfferBeagle::ShowDialoguesRepeat()
{
    const auto offer = UserOfferBeagle();
    if (IsDisposed() || offer == nullptr || offer->MessageDelay <= 0) {
        return;
    }
    // A weak pointer keeps the waiting timer from holding a dropped map offer alive.
    const std::weak_ptr<MapOfferBeagle> weak = Self();
    Utils::Wait(static_cast<float>(offer->MessageDelay)).Then([weak] {
        if (auto self = weak.lock()) {
            self->ShowDialogue();
            self->ShowDialoguesRepeat();
        }
    });
}

void MapOfferBeagle::OnOfferUpdated(const UserEvents::UserOfferUpdated<::UserOfferBeagle>& event)
{
    // The event is raised for the offer type, so the pointers are compared to ignore updates of
    // another offer object.
    if (event.Offer == UserOffer().get()) {
        Check();
    }
}

// Can be called at any time, since it acts only on differences between the offer and the handles.
// The dog is handled before the chest because the chest's cell may be searched from the dog's
// position, and UpdateState comes last because it reads whether a chest now exists.
void MapOfferBeagle::Check()
{
    const auto offer = UserOfferBeagle();
    if (offer == nullptr) {
        return;
    }
    if (offer->HasBeagle() && !_beagle) {
        CreateBeagle();
    } else if (!offer->HasBeagle() && _beagle) {
        DestroyBeagle();
    }
    if (offer->HasChest() && !_chest) {
        CreateChest();
    } else if (!offer->HasChest() && _chest) {
        DestroyChest();
    }
    if (_beagle) {
        UpdateState();
    }
}

void MapOfferBeagle::CreateBeagle()
{
    const auto offer = UserOfferBeagle();
    MapBase* map = Map();
    if (map == nullptr || offer == nullptr || offer->BeagleEntity == nullptr) {
        return;
    }
    const Entity& entity = *offer->BeagleEntity;
    // Dispose leaves the dog on the map, so one may already stand there for this entity; it is
    // taken over instead of adding a second.
    auto* beagle = dynamic_cast<::Beagle*>(map->GetObjectByEntity(entity));
    if (beagle == nullptr) {
        beagle = &map->CreateIsoObject<::Beagle>({entity.SizeX(), entity.SizeY()});
        beagle->SceneClass = "Beagle";
        map->AddChild(*beagle, true);
    }
    beagle->MapOffer = Self();
    _beagle = beagle;
    std::shared_ptr<UserMapObject> model = map->UserMap().Factory().OfEntity(-1, offer->BeagleEntity);
    if (model != nullptr) {
        model->AddUserMapComponent<UserMapObjectBeagleComponent>();
        beagle->UpdateByUserMapObject(model, true, true);
    }
    beagle->AddMapComponent<MapObjectBeagleComponent>();
    // Without a stored position the dog stays where it is, which matters for one that was taken
    // over.
    if (offer->BeaglePos) {
        beagle->SetPosition(BeagleCellOf(*offer->BeaglePos), true, true);
    }
}

void MapOfferBeagle::DestroyBeagle()
{
    if (::Beagle* beagle = _beagle.Get(); beagle != nullptr && beagle->Container() != nullptr) {
        beagle->Container()->RemoveChild(*beagle);
    }
    // The handle is emptied here even if the object was not in a container, so the next Check sees
    // no dog and can create one.
    _beagle = nullptr;
}

void MapOfferBeagle::CreateChest()
{
    const auto offer = UserOfferBeagle();
    MapBase* map = Map();
    if (map == nullptr || offer == nullptr || offer->ChestEntity == nullptr) {
        return;
    }
    const Entity& entity = *offer->ChestEntity;
    auto& chest = map->CreateIsoObject<BeagleChest>({entity.SizeX(), entity.SizeY()});
    chest.SceneClass = "BeagleChest";
    map->AddChild(chest, true);
    chest.MapOffer = Self();
    _chest = &chest;
    if (auto model = map->UserMap().Factory().OfEntity(-1, offer->ChestEntity)) {
        chest.UpdateByUserMapObject(model, true, true);
    }
    // The chest is on the map but invisible until DigAndShow raises its alpha, so the player does
    // not see it before the dog arrives.
    chest.SetAlpha(0.0f);
    SetChestPoint();
}

void MapOfferBeagle::DestroyChest()
{
    if (BeagleChest* chest = _chest.Get(); chest != nullptr && chest->Container() != nullptr) {
        chest->Container()->RemoveChild(*chest);
    }
    _chest = nullptr;
}

// Without a dog the chest's own current position serves as the start of the search.
void MapOfferBeagle::SetChestPoint()
{
    const auto offer = UserOfferBeagle();
    BeagleChest* chest = _chest.Get();
    const MapBase* map = Map();
    if (offer == nullptr || chest == nullptr || map == nullptr || map->TileMatrix == nullptr) {
        return;
    }
    const IsoTileMatrixAbstract& matrix = *map->TileMatrix;
    const IsoCell dogCell = _beagle ? _beagle->Position() : chest->Position();
    const std::optional<IsoCell> chestPos
        = offer->ChestPos ? std::optional(BeagleCellOf(*offer->ChestPos)) : std::nullopt;
    // Both lambdas refer to local objects, which is fine because FindChestCell uses them only
    // during the call. A missing tile becomes nullopt, which the search never chooses.
    const IsoCell cell = FindChestCell(dogCell, chestPos,
        [&matrix](IsoCell at) -> std::optional<TileBaseType> {
            return matrix.IsTileExist(at) ? std::optional(matrix.GetTileType(at)) : std::nullopt;
        },
        [chest](TileBaseType type) { return chest->CanPlaceOnTileType(type); });
    chest->SetPosition(cell, true, true);
}

// Acts on changes only, so repeated updates do not restart the scene. Starting without a chest
// goes from -1 to 0 and the dog wanders; a chest then gives 1 and starts the run; another update
// with the same chest leaves 1 and does nothing; once the chest is gone it returns to 0 and the
// dog wanders again.
void MapOfferBeagle::UpdateState()
{
    const bool chest = static_cast<bool>(_chest);
    if (chest && (_lastState == -1 || _lastState == STATE_NONE)) {
        _lastState = STATE_CHEST;
        RunToChest();
    } else if (!chest && (_lastState == -1 || _lastState == STATE_CHEST)) {
        _lastState = STATE_NONE;
        StartMoving();
    }
}

void MapOfferBeagle::StartMoving()
{
    if (::BeagleMoveLogic* logic = _beagle ? _beagle->BeagleMoveLogic() : nullptr) {
        logic->SetIsRandomMoving(true);
    }
}

// Returns at once while the scene goes on through the promise chain. The lambdas hold this map
// offer and the Scene through shared pointers, so both outlive the call; the dog and the chest are
// held by handles, which can become empty.
void MapOfferBeagle::RunToChest()
{
    auto scene = std::make_shared<Scene>();
    MapBase* map = Map();
    // Registers the scene with the map under its name and passes End, so End has to be settled
    // however the scene finishes. Without a map the chain starts straight away.
    scene->Registration = map != nullptr
        ? map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(CUT_SCENE_NAME, scene->End, true)
        : engine::Promise<void>::Resolved();
    _chest->SetAnim(BeagleChest::IDLE_DOWN, false).Done();
    auto self = Self();
    const engine::Handle<::Beagle> dog = _beagle;
    const engine::Handle<BeagleChest> chest = _chest;
    // This check is what lets the steps below use the dog and the chest without testing the
    // handles themselves.
    EveryThenPromise chain([dog, chest, scene] {
        if (!dog || dog->Disposed || (!scene->RemovedChest && (!chest || chest->Disposed))) {
            return engine::Promise<void>::Rejected(BeagleSceneStop("The dog or the chest went during the chest scene"));
        }
        return engine::Promise<void>::Resolved();
    });
    chain.Then([scene] { return scene->Registration; })
        .Then([dog, chest] { return engine::Promise<void>::All({dog->LoadContentPromise, chest->LoadContentPromise}); })
        .Then([] { return UserMapExpansion::BuyExpansionPromise; })
        .Then([] {
            return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                            : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            // A map offer disposed of during the waits above stops here, before the window queue
            // is cleared and screens are closed.
            if (self->IsDisposed()) {
                return engine::Promise<void>::Rejected(BeagleSceneStop("The map offer went before its chest scene"));
            }
            return engine::Promise<void>::Resolved();
        })
        .Then([] {
            if (Game::ServerWindowsController != nullptr) {
                Game::ServerWindowsController->ClearQueue();
            }
        })
        .Then([] { return Game::Windows() != nullptr ? Game::Windows()->WhenAllClosed() : engine::Promise<void>::Resolved(); })
        .Then([] { return Utils::NextFrame(); })
        .Then([] {
            return Game::Windows() != nullptr ? Game::Windows()->CloseAllScreensPromise(CUT_SCENE_NAME, false)
                                              : engine::Promise<void>::Resolved();
        })
        .Then([] { return Game::Windows() != nullptr ? Game::Windows()->WhenAllClosed() : engine::Promise<void>::Resolved(); })
        .Then([self, scene, chest] {
            // When the camera part has already played, the lock, the hiding and the camera move
            // are left out, but the dog still runs and digs so that the chest becomes visible.
            if (CUT_SCENE_SHOWN) {
                return engine::Promise<void>::Resolved();
            }
            self->StartCutScene(*scene);
            MapBase* current = self->Map();
            return current != nullptr && current->ViewPort
                ? current->ViewPort->ZoomAndMove(BEAGLE_CAMERA_ZOOM_IN, chest->Position(), BEAGLE_CAMERA_SECONDS)
                : engine::Promise<void>::Resolved();
        })
        .Then([self] { return self->Run(); })
        .Then([self] { return self->DigAndShow(); })
        .Then([self] { return self->DigAndTurnUp(); })
        .Then([self, scene] { return CUT_SCENE_SHOWN ? engine::Promise<void>::Resolved() : self->EndCutScene(*scene); })
        .Then([scene] { BeagleSettle(scene->End); })
        .Then([chest] { return chest->ClickPromise; })
        .Then([chest] { return chest->SetAnim(BeagleChest::OPEN, false); })
        .Then([scene] { ShowHiddenObjects(*scene); })
        .Then([self, scene] {
            // Set before the chest is removed; otherwise the chain's check would take this removal
            // for a lost chest and skip the reward.
            scene->RemovedChest = true;
            self->DestroyChest();
        })
        .Then([self] { self->SetReward(); })
        .Then([self] { self->Check(); });
    // Runs after success and after rejection alike, so the lock, the HUD and the letterbox do not
    // stay on when the scene breaks off halfway.
    chain.Base()
        .Finally([scene] {
            ReleaseCutScene(*scene);
            BeagleSettle(scene->End);
        })
        .Catch([](const std::exception_ptr&) {})
        .Done();
}

// Each flag is set only after its effect has been applied, so ReleaseCutScene takes off exactly
// what was put on, for instance no HUD call when there was no HUD to hide.
void MapOfferBeagle::StartCutScene(Scene& scene)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
        scene.Locked = true;
    }
    HideObjectsAroundChest(scene);
    if (IsoMovableLogic* logic = _beagle ? _beagle->MovableLogic() : nullptr) {
        logic->Stop();
    }
    if (IHud* hud = Game::HudOperations()) {
        hud->Hide(HUD_KEY);
        scene.HudHidden = true;
    }
    LetterboxScreen::TurnOn(nullptr, true).Done();
    scene.Letterbox = true;
}

// The static flag is raised before the camera moves back, so a later chest scene skips the camera
// part while the flag stays set.
engine::Promise<void> MapOfferBeagle::EndCutScene(Scene& scene)
{
    CUT_SCENE_SHOWN = true;
    ReleaseCutScene(scene);
    MapBase* map = Map();
    return map != nullptr && map->ViewPort && _chest
        ? map->ViewPort->ZoomAndMove(BEAGLE_CAMERA_ZOOM_OUT, _chest->Position(), BEAGLE_CAMERA_SECONDS)
        : engine::Promise<void>::Resolved();
}

// Each flag is cleared before its effect is undone, so a second call changes nothing. That happens
// in a normal run: EndCutScene calls this first and the chain's Finally calls it again.
void MapOfferBeagle::ReleaseCutScene(Scene& scene)
{
    if (scene.HudHidden) {
        scene.HudHidden = false;
        if (IHud* hud = Game::HudOperations()) {
            hud->Show(HUD_KEY);
        }
    }
    if (scene.Locked) {
        scene.Locked = false;
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(LOCK_KEY);
        }
    }
    if (scene.Letterbox) {
        scene.Letterbox = false;
        LetterboxScreen::TurnOff(true).Done();
    }
}

// Covers the block that starts at the chest's cell and grows towards higher x and y: for a chest
// at (10, 4) that is x 10 to 12 and y 4 to 6. Cells without a tile are skipped, as are the dog and
// the chest.
void MapOfferBeagle::HideObjectsAroundChest(Scene& scene)
{
    const MapBase* map = Map();
    if (map == nullptr || map->TileMatrix == nullptr || !_chest) {
        return;
    }
    const IsoCell origin = _chest->Position();
    for (int x = origin.x; x < origin.x + BEAGLE_HIDE_BLOCK; ++x) {
        for (int y = origin.y; y < origin.y + BEAGLE_HIDE_BLOCK; ++y) {
            if (!map->TileMatrix->IsTileExist(x, y)) {
                continue;
            }
            for (IsoObject* onTile : map->TileMatrix->GetTileObjects(x, y)) {
                auto* object = dynamic_cast<MapObject*>(onTile);
                if (object == nullptr || object == _chest.Get() || object == _beagle.Get()) {
                    continue;
                }
                // An object met on several cells of the block is hidden and recorded once.
                const bool listed = std::any_of(scene.Hidden.begin(), scene.Hidden.end(),
                    [object](const engine::Handle<MapObject>& hidden) { return hidden.Get() == object; });
                // Buildings stay: only what may be cleared away, or has no level, hides.
                const bool building = object->UserMapObject != nullptr && object->UserMapObject->Level != nullptr
                    && !object->UserMapObject->Level->RemoveItems;
                if (listed || building) {
                    continue;
                }
                // Recorded before its animation starts, so ShowHiddenObjects knows of it even
                // while it is still fading.
                scene.Hidden.emplace_back(object);
                const engine::Handle<MapObject> hidden(object);
                ObjectAnimHelper::HideAnim(*object, BEAGLE_HIDE_SECONDS).Then([hidden] {
                    // The object may leave the map while it fades, hence the handle test before
                    // its alpha is set.
                    if (hidden) {
                        hidden->SetAlpha(0.0f);
                    }
                });
            }
        }
    }
}

// Objects that left the map in the meantime are passed over. Clearing the list makes a repeated
// call do nothing.
void MapOfferBeagle::ShowHiddenObjects(Scene& scene)
{
    for (const engine::Handle<MapObject>& hidden : scene.Hidden) {
        if (hidden && !hidden->Disposed) {
            hidden->SetAlpha(1.0f);
            ObjectAnimHelper::ShowAnim(*hidden, BEAGLE_HIDE_SECONDS).Done();
        }
    }
    scene.Hidden.clear();
}

engine::Promise<void> MapOfferBeagle::Run()
{
    ::BeagleMoveLogic* logic = _beagle->BeagleMoveLogic();
    if (logic != nullptr) {
        // Random moving is turned off before the run so that the wandering does not compete with
        // it.
        logic->SetIsRandomMoving(false);
        logic->Speed = ::Beagle::RUN_SPEED;
    }
    // Removes a bubble left over from before the run; new ones are held back because random moving
    // is off.
    _beagle->DestroyBubble();
    if (Game::Sound) {
        Game::Sound->PlaySoundDogWoof();
    }
    const engine::Handle<::Beagle> dog = _beagle;
    // The running speed lasts for this run only; walking speed returns on arrival, if the dog is
    // still there.
    return _beagle->RunTo(*_chest).Then([dog] {
        if (::BeagleMoveLogic* arrived = dog ? dog->BeagleMoveLogic() : nullptr) {
            arrived->Speed = ::Beagle::WALK_SPEED;
        }
    });
}

// Resolves when both the chest's fade-in and the dog's first dig are done.
engine::Promise<void> MapOfferBeagle::DigAndShow()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundDogDig();
    }
    _chest->SetAlpha(1.0f);
    _chest->SetAnim(BeagleChest::IDLE_DOWN, false).Done();
    const engine::Handle<::Beagle> dog = _beagle;
    // The cell is copied now, so the delayed dig does not need the chest to find its target.
    const IsoCell cell = _chest->Position();
    engine::Promise<void> dig = Utils::Wait(BEAGLE_DIG_DELAY_SECONDS).Then([dog, cell] {
        return dog ? dog->DigTo(cell) : engine::Promise<void>::Resolved();
    });
    return engine::Promise<void>::All({ObjectAnimHelper::ShowAnim(*_chest, BEAGLE_CHEST_FADE_SECONDS), dig});
}

// The second dig runs alongside the chest's BURIED animation. The idle animations that follow are
// started but not waited for, so the result resolves when the dig and BURIED end.
engine::Promise<void> MapOfferBeagle::DigAndTurnUp()
{
    const engine::Handle<::Beagle> dog = _beagle;
    const engine::Handle<BeagleChest> chest = _chest;
    engine::Promise<void> dig = _beagle->DigTo(_chest->Position()).Then([dog] {
        if (::BeagleMoveLogic* logic = dog ? dog->BeagleMoveLogic() : nullptr) {
            logic->PlayAnim(::BeagleMoveLogic::WAIT, true).Done();
        }
    });
    engine::Promise<void> buried = _chest->SetAnim(BeagleChest::BURIED, false).Then([chest] {
        if (chest) {
            chest->SetAnim(BeagleChest::IDLE, true).Done();
        }
    });
    return engine::Promise<void>::All({dig, buried});
}

// The answer may arrive after this map offer is gone, so the callbacks hold it weakly. The items
// window is opened regardless; only the fallback does nothing then.
void MapOfferBeagle::SetReward()
{
    const auto offer = UserOfferBeagle();
    if (offer == nullptr) {
        return;
    }
    const std::weak_ptr<MapOfferBeagle> weak = Self();
    offer->GetReward()
        .Then([weak](const std::vector<ItemCount>& items) {
            const auto fallback = [weak]() -> engine::Promise<void> {
                auto held = weak.lock();
                return held != nullptr ? held->TryShowOfferWindow() : engine::Promise<void>::Resolved();
            };
            // With nothing to show, the fallback runs directly instead of being handed to the
            // items window.
            if (items.empty()) {
                GameLogger::warning("no items for beagle reward");
                fallback().Done();
                return;
            }
            YouGotItemsWindow::Of(items, 0, fallback, nullptr, nullptr, std::nullopt, true, true).Done();
        })
        .Catch([](const std::exception_ptr&) {})
        .Done();
}

// Offers the purchase to a player who has not bought yet. OnClick opens the window only while the
// offer is available, and the promise does not wait for that window to close.
engine::Promise<void> MapOfferBeagle::TryShowOfferWindow()
{
    const auto offer = UserOfferBeagle();
    if (offer != nullptr && !offer->IsBough) {
        OnClick();
    }
    return engine::Promise<void>::Resolved();
}

void MapOfferBeagle::AddListener()
{
    // Dropping an earlier registration first means that a second call does not deliver each update
    // twice.
    RemoveListener();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBeagle>>(
            this, &MapOfferBeagle::OnOfferUpdated));
        _listening = true;
    }
}

void MapOfferBeagle::RemoveListener()
{
    // The delegate is built again from the same object and method to name the registration to
    // remove. The flag makes repeated calls harmless, as when the destructor follows Dispose.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBeagle>>(
            this, &MapOfferBeagle::OnOfferUpdated));
    }
    _listening = false;
}
