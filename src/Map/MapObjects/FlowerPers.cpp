/*
 * Carries an event's host from creation to its walk out. Init starts loading the look, the loaded
 * look triggers the building, and the building's arrival resolves a promise that the calls showing
 * or animating it wait for, so they may be made before it exists. The tutorial and the end are
 * chains of walks, animations and waits on top of that. Each delayed step holds a handle and
 * checks it again, because the host can be gone by then. Names, cells, speeds and times come from
 * virtual getters, which lets the other hosts reuse these steps.
 */
#include "Map/MapObjects/FlowerPers.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapPlaceholders.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr float FLOWER_CAMERA_SECONDS = 1.0f;
constexpr float END_CAMERA_ZOOM = 4.0f;
constexpr IsoCell FLOWER_BUILDING_PLACEHOLDER_SIZE{2, 2};
constexpr engine::Color FLOWER_BUILDING_PLACEHOLDER_BODY{0.86f, 0.62f, 0.78f, 1};
constexpr float FLOWER_BUILDING_PLACEHOLDER_DEPTH = 0.01f;

// Missing art is the rule on a build without the event's content: a warning, as for every map object.
void FlowerAssetMissing(const std::string& path) { GameLogger::warning("'" + path + "' not found"); }

} // namespace

// Called on a finished object, so the virtual getters give the derived host's values; in a
// constructor they would give this class's own. The speed is read just once, here.
void FlowerPers::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    GetGameObject().SetName("FlowerPers");
    // Without a map as container the host gets no user object, and the rest of the set-up still
    // runs.
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, Entity::GetFake(PersAssetName()), &map->UserMap());
    }
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Road, TileBaseType::Sand};
    auto walker = std::make_unique<IsoMovableLogic>(static_cast<float>(PersMoveSpeed()), true);
    // Accepts each step the walker asks about, whatever the cells.
    walker->CanMoveFunction = [](const IsoObject&, IsoCell, IsoCell, bool) { return true; };
    walker->NeedFlip = false;
    // The walker is handed over here, so its settings have to be made before this line; afterwards
    // the local pointer is null.
    SetMovableLogic(std::move(walker));
    SetIsRotated(true);
    UpdateContent();
    SetPosition(PersIdlePosition(), true, true);
    const engine::Handle<FlowerPers> self(this);
    LoadContentPromise.Then([self] {
        // A host can still exist and already be disposed, so both are checked before its building
        // is requested.
        if (FlowerPers* pers = self.Get(); pers != nullptr && !pers->Disposed) {
            pers->OnLookLoaded();
        }
    });
}

// The two parts are joined as they are, so an overriding AssetPath must end with a slash: the
// fifth host gives "Offers/Flowers5/" and "object_pers", which makes
// "Offers/Flowers5/object_pers".
void FlowerPers::UpdateContent() { CreateContent(AssetPath() + PersAssetName()); }

// A look that didn't load only costs a warning; the building and the event follow all the same.
// The event goes out last, so listeners get a host that already stands idle, though its building
// may still be loading.
void FlowerPers::OnLookLoaded()
{
    if (Content() == nullptr) {
        FlowerAssetMissing(AssetPath() + PersAssetName());
    }
    CreateBuilding();
    SetIdle(false);
    EventController::TriggerEvent(MapEvents::FlowerGirlCreated(this));
}

// Null has several causes here: no user or offers yet, no row for the type, an offer of another
// class, or one that is no longer available.
std::shared_ptr<UserOfferFlowers> FlowerPers::Offer() const
{
    if (Game::User == nullptr || Game::User->Offers == nullptr) {
        return nullptr;
    }
    const UserOfferType* row = UserOfferType::GetByType(OfferType());
    auto offer = row != nullptr ? std::dynamic_pointer_cast<UserOfferFlowers>(Game::User->Offers->GetByType(*row)) : nullptr;
    return offer != nullptr && offer->IsAvailable() ? offer : nullptr;
}

void FlowerPers::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    if (const auto offer = Offer()) {
        offer->TryToShowWindow(true).Done();
    }
}

void FlowerPers::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlayOnGirlClick();
    }
}

// Requests the building once per host. The loading flag stays set after the request, so repeated
// calls do nothing, while a call made without a map returns before setting it and can be repeated
// later.
void FlowerPers::CreateBuilding()
{
    MapBase* map = Container();
    if (_building || _buildingLoading || map == nullptr) {
        return;
    }
    _buildingLoading = true;
    const std::string path = AssetPath() + BuildingAssetName();
    const engine::Handle<FlowerPers> self(this);
    // The building is created under the host's object, so it moves with the host and its positions
    // are offsets from it.
    map->AssetManagerLocal.Create(path, &GetGameObject()).Then([self, path](const engine::Handle<engine::GameObject>& building) {
        FlowerPers* pers = self.Get();
        if (pers == nullptr || pers->Disposed) {
            // The load outlived the host, so nobody else holds this building and it is destroyed
            // here.
            if (building) {
                engine::Object::Destroy(building.Get());
            }
            return;
        }
        pers->OnBuildingArrived(building.Get(), path);
    });
}

// A missing building is logged and drawn as a labelled block, as every missing
// picture of the map is, so the event still reads on the farm.
void FlowerPers::OnBuildingArrived(engine::GameObject* building, const std::string& path)
{
    if (building == nullptr) {
        FlowerAssetMissing(path);
        building = &BuildingPlaceholder();
    }
    // Stored before anything else is done with it, because PlaceBuilding works on this field and
    // would otherwise do nothing.
    _building = building;
    building->SetName(BUILDING_NAME);
    AbstractAnimationController& animation = AnimationControllerFactory::CreateAnimationController(*building, true);
    BuildingAnimation = &animation;
    animation.Play(BuildingIdleAnim(), true);
    const engine::Vector3 scale = building->GetTransform().LocalScale();
    // The absolute value makes the facing independent of how the art was saved: a width of 1.2 or
    // -1.2 becomes -1.2 when rotated and 1.2 when not.
    building->GetTransform().SetLocalScale({(BuildingIsRotated() ? -1.0f : 1.0f) * std::abs(scale.x), scale.y, scale.z});
    PlaceBuilding(BuildingRelativePosition());
    building->SetAsFirstSibling();
    // Resolved last, so those waiting find the building placed and its animation ready. The check
    // keeps the promise from being resolved twice.
    if (_buildingPromise.IsPending()) {
        _buildingPromise.Resolve();
    }
}

// Without a tile matrix the node stays empty but is still returned, so the building's promise
// resolves and the steps waiting for it can go on.
engine::GameObject& FlowerPers::BuildingPlaceholder()
{
    auto& node = engine::GameObject::Create(BUILDING_NAME, &GetGameObject());
    const IsoObjectContainer* container = IsoObject::Container();
    if (container != nullptr && container->TileMatrix != nullptr) {
        MapPlaceholders::Fill(node.AddComponent<engine::ShapeRenderer>(), container->TileMatrix->Grid(),
            FLOWER_BUILDING_PLACEHOLDER_SIZE,
            {MapPlaceholders::Shape::Box, FLOWER_BUILDING_PLACEHOLDER_BODY, Utils::Localize(BuildingAssetName())});
    }
    return node;
}

void FlowerPers::OnChangeLocale()
{
    MapObject::OnChangeLocale();
    // Only the block standing in for the building carries a name.
    engine::GameObject* building = Building();
    auto* block = building != nullptr ? building->GetComponent<engine::ShapeRenderer>() : nullptr;
    if (block != nullptr && !block->Label.empty()) {
        block->Label = Utils::Localize(BuildingAssetName());
    }
}

// Does nothing until the building exists; its arrival then applies the resting offset. For a
// block, the first host's {-0.5, 0.5, 0} becomes {-0.5, 0.5, 0.01}.
void FlowerPers::PlaceBuilding(engine::Vector3 localPosition)
{
    if (engine::GameObject* building = _building.Get()) {
        // A child draws over its parent: the block standing in for the building
        // goes a little farther back, so that it stands behind her, not over her.
        if (building->GetComponent<engine::ShapeRenderer>() != nullptr) {
            localPosition.z += FLOWER_BUILDING_PLACEHOLDER_DEPTH;
        }
        building->GetTransform().SetLocalPosition(localPosition);
    }
}

// The host takes its place at once, while showing the building waits until it has loaded. A
// building that can't be shown doesn't keep the host from standing and taking taps.
void FlowerPers::SetIdle(bool byTutorAnim)
{
    ShowHideBuilding(true, byTutorAnim).Catch([](const std::exception_ptr&) {});
    SetPosition(PersIdlePosition(), true, true);
    SetIsTouchAvailable(true);
    PlayPers(PersIdleAnim(), true);
}

// The returned promise resolves as soon as the animation has been started, not when it ends. A
// caller that needs the appearance finished has to wait for BuildingAppearTime itself.
engine::Promise<void> FlowerPers::ShowHideBuilding(bool val, bool byTutorAnim)
{
    const engine::Handle<FlowerPers> self(this);
    return _buildingPromise.Then([self, val, byTutorAnim]() -> engine::Promise<void> {
        FlowerPers* pers = self.Get();
        engine::GameObject* building = pers != nullptr ? pers->_building.Get() : nullptr;
        if (building == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no building")));
        }
        building->SetActive(val);
        if (byTutorAnim) {
            // The idle's name is read before the appear animation starts. The fourth host builds
            // it from its progress, so a change during the animation doesn't alter which idle
            // follows.
            const std::string idle = pers->BuildingIdleAnim();
            pers->PlayOnBuilding(pers->BuildingAppearAnim(), false).Then([self, idle] {
                if (FlowerPers* shown = self.Get()) {
                    shown->PlayOnBuilding(idle, true).Catch([](const std::exception_ptr&) {});
                }
            }).Catch([](const std::exception_ptr&) {});
        } else {
            pers->PlayOnBuilding(pers->BuildingIdleAnim(), true).Catch([](const std::exception_ptr&) {});
        }
        return engine::Promise<void>::Resolved();
    });
}

// Waits for the look only, since the building is hidden during the walk. The first host is put on
// {38, 81} and walks five cells to {33, 81}.
engine::Promise<void> FlowerPers::StartTutorAnim(std::function<void()> onUpdateCallback)
{
    const engine::Handle<FlowerPers> self(this);
    return LoadContentPromise.Then([self, onUpdateCallback = std::move(onUpdateCallback)]() -> engine::Promise<void> {
        FlowerPers* pers = self.Get();
        if (pers == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        pers->ShowHideBuilding(false, false).Catch([](const std::exception_ptr&) {});
        pers->PlayPers(pers->PersWalkAnim(), true);
        // Taps stay off for the whole walk; SetIdle turns them on again at arrival.
        pers->SetIsTouchAvailable(false);
        pers->SetPosition(pers->PersStartPosition(), true, true);
        pers->InstallWalkCallbacks(onUpdateCallback);
        return pers->WalkTo(pers->PersIdlePosition()).Then([self]() -> engine::Promise<void> {
            FlowerPers* arrived = self.Get();
            if (arrived == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Cleared on arrival, so the tutorial's callback isn't called by later walks.
            arrived->ClearUpdateCallback();
            arrived->SetIdle(true);
            // SetIdle doesn't report when the building has appeared, so the time is waited out
            // here. It is zero unless a host overrides it.
            return Utils::Wait(arrived->BuildingAppearTime());
        });
    });
}

// The camera, the hiding of the building and the walk all start together, and only the walk is
// waited for. When it succeeds, the host removes itself from its parent.
engine::Promise<void> FlowerPers::PlayEndAnim()
{
    MoveCamera(PersIdlePosition(), 1.0f).Catch([](const std::exception_ptr&) {});
    // Init turned the host for standing and walking in; the way out runs in the opposite
    // direction, so the facing is switched by hand.
    SetIsRotated(false);
    PlayPers(PersWalkAnim(), true);
    ShowHideBuilding(false, false).Catch([](const std::exception_ptr&) {});
    SetIsTouchAvailable(false);
    const engine::Handle<FlowerPers> self(this);
    return WalkTo(PersStartPosition()).Then([self] {
        if (FlowerPers* pers = self.Get()) {
            pers->RemoveFromParent();
        }
    });
}

// Aims at the host's present cell, not its idle cell. The promise is the camera's own, so a caller
// that must go on without the camera has to catch its failure.
engine::Promise<void> FlowerPers::FocusForEnd()
{
    SetIsTouchAvailable(false);
    return MoveCamera(Position(), END_CAMERA_ZOOM);
}

// The building is hidden only after the animation has succeeded; a failed one leaves it visible
// and passes the failure to the caller.
engine::Promise<void> FlowerPers::PlayAndHideBuilding(const std::string& animation)
{
    const engine::Handle<FlowerPers> self(this);
    return _buildingPromise.Then([self, animation]() -> engine::Promise<void> {
        FlowerPers* pers = self.Get();
        if (pers == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        return pers->PlayOnBuilding(animation, false).Then([self] {
            if (FlowerPers* ended = self.Get(); ended != nullptr && ended->_building) {
                ended->_building->SetActive(false);
            }
        });
    });
}

// The controller counts only while the building itself is alive. Callers for whom the animation is
// mere decoration catch the rejection.
engine::Promise<void> FlowerPers::PlayOnBuilding(const std::string& animation, bool loop)
{
    AbstractAnimationController* controller = _building ? BuildingAnimation.Get() : nullptr;
    if (controller == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no building")));
    }
    return controller->Play(animation, loop);
}

// Unlike PlayOnBuilding, this resolves when there is no controller, so a host without a look can
// still go through its walks.
engine::Promise<void> FlowerPers::PlayPers(const std::string& animation, bool loop)
{
    AbstractAnimationController* controller = AnimationController.Get();
    return controller != nullptr ? controller->Play(animation, loop) : engine::Promise<void>::Resolved();
}

void FlowerPers::ShowPers(bool value)
{
    if (engine::GameObject* look = Content()) {
        look->SetActive(value);
    }
}

// Without a map or a view port it resolves at once, so chains that begin with the camera continue.
engine::Promise<void> FlowerPers::MoveCamera(IsoCell cell, float zoom)
{
    const MapBase* map = Container();
    IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
    return viewPort != nullptr ? viewPort->ZoomAndMove(zoom, cell, FLOWER_CAMERA_SECONDS) : engine::Promise<void>::Resolved();
}

engine::Promise<void> FlowerPers::WalkTo(IsoCell cell)
{
    IsoMovableLogic* walker = MovableLogic();
    if (walker == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(std::string(IsoMovableLogic::NO_PATH))));
    }
    return walker->FindPathAndMove(cell);
}

// Both callbacks need the walker, so without one nothing is installed. The step callback holds a
// handle, as the walker may call it after the host is gone.
void FlowerPers::InstallWalkCallbacks(std::function<void()> onUpdateCallback)
{
    IsoMovableLogic* walker = MovableLogic();
    if (walker == nullptr) {
        return;
    }
    walker->SetOnMoveUpdateCallback(std::move(onUpdateCallback));
    const engine::Handle<FlowerPers> self(this);
    walker->SetOnMoveCallback([self](int, int) {
        if (FlowerPers* pers = self.Get()) {
            pers->OnStep();
        }
    });
}

// Only the update callback is removed. The step callback stays, so after a tutorial the first host
// also leaves flowers on its way out.
void FlowerPers::ClearUpdateCallback()
{
    if (IsoMovableLogic* walker = MovableLogic()) {
        walker->SetOnMoveUpdateCallback({});
    }
}

void FlowerPers::OnStep()
{
    const IsoCell cell = Position();
    // Several calls on one cell leave one flower. Only the last cell is remembered, so coming back
    // to an earlier one leaves another; the starting value {0, 0} counts as already visited.
    if (cell == _lastFootPrint) {
        return;
    }
    _lastFootPrint = cell;
    CreateFlowerStep(cell);
}

void FlowerPers::CreateFlowerStep(IsoCell cell)
{
    MapBase* map = Container();
    if (StepAssetName().empty() || map == nullptr || map->TileMatrix == nullptr) {
        return;
    }
    // The point is taken now, because the host will have walked on by the time the flower has
    // loaded.
    const engine::Vector3 point = map->TileMatrix->GetCellTopWorld(cell);
    const engine::Handle<engine::GameObject> objects = map->ObjectsContainer;
    // The parent is the map's object container, not the host, so the flower stays on its cell as
    // the host moves away.
    map->AssetManagerLocal.Create(std::string(STEP_PATH) + StepAssetName(), objects.Get())
        .Then([point](const engine::Handle<engine::GameObject>& step) {
            engine::GameObject* flower = step.Get();
            if (flower == nullptr) {
                return;
            }
            flower->SetName(STEP_NAME);
            flower->AddComponent<engine::SortingGroup>().SetSortingOrder(STEP_SORTING_ORDER);
            flower->GetTransform().SetPosition({point.x, point.y, 0.0f});
            flower->GetTransform().SetLocalRotation(0.0f);
            const engine::Handle<engine::GameObject> alive(flower);
            // The flower lives for one run of its animation and is destroyed even if that fails.
            // The handle covers a flower that was destroyed earlier by something else.
            AnimationControllerFactory::CreateAnimationController(*flower, true).Play("idle2", false).Finally([alive] {
                if (engine::GameObject* ended = alive.Get()) {
                    engine::Object::Destroy(ended);
                }
            });
        });
}
