/*
 * Shows one animal of a corral according to its production slot: hungry and still when the slot is
 * empty, wandering while a contract runs, and still again when the goods are ready.
 * UpdateCurrentState derives this from Slot, both on a repeating timer and when the model arrives.
 * RunContract and Collect change the look at once, without waiting for the timer. Init must run
 * before the other calls, since MoveLogic throws until the movement logic is installed. SetCote
 * shows a simple figure first and replaces it when the loaded model arrives.
 */
#include "Map/MapObjects/MapCoteAnimal.h"

#include "Core/TileBaseType.h"
#include "GameLogger.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/Cotes/CoteAnimalMovableLogic.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapPlaceholders.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entity.h"
#include "UI/DropController.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider2D.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr const char* WRONG_LOGIC = "MovableLogic is NOT CoteAnimalMovableLogic";

} // namespace

// A name given by the entity itself wins over the table. Without one, "CowCorral" and
// "CowCorralAcademy" both give the cow clip, and an unknown model or a null entity falls through
// to the chicken.
std::string MapCoteAnimal::GetAnimalClipName(const Entity* entity)
{
    if (entity != nullptr && !entity->Animal.empty()) {
        return entity->Animal;
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Clips{{
        {"ChickenCorral", CHICKEN_CLIP},
        {"CowCorral", COW_CLIP},
        {"PigCorral", PIG_CLIP},
        {"SheepCorral", SHEEP_CLIP},
        {"GoatCorral", GOAT_CLIP},
        {"DuckCorral", DUCK_CLIP},
    }};
    const std::string modelId = entity != nullptr ? entity->ModelId : std::string();
    for (const auto& [corral, clip] : Clips) {
        // The academy form of a corral is the basic name followed by "Academy".
        if (modelId == corral || modelId == std::string(corral) + "Academy") {
            return std::string(clip);
        }
    }
    return std::string(CHICKEN_CLIP);
}

void MapCoteAnimal::Init(IsoCell size, IsoObjectContainer* container)
{
    IsoObject::Init(size, container);
    AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    SetMovableLogic(std::make_unique<CoteAnimalMovableLogic>(SPEED, true));
    SetIsTouchAvailable(false);
    engine::Handle<MapCoteAnimal> self(this);
    // The interval repeats until OnDestroy disposes of it. The handle makes a tick harmless if the
    // animal is already gone.
    _stateTimer = engine::FrameStreams::Interval(STATE_INTERVAL, [self] {
        if (MapCoteAnimal* animal = self.Get()) {
            animal->UpdateCurrentState();
        }
    });
    // Returns at once while Slot is not set; the timer applies the state after it has been
    // assigned.
    UpdateCurrentState();
}

CoteAnimalMovableLogic& MapCoteAnimal::MoveLogic() const
{
    auto* logic = dynamic_cast<CoteAnimalMovableLogic*>(MovableLogic());
    if (logic == nullptr) {
        throw std::logic_error(WRONG_LOGIC);
    }
    return *logic;
}

void MapCoteAnimal::SetIsTouchAvailable(bool value)
{
    IsoObject::SetIsTouchAvailable(value);
    // The collider exists only after ShowPlaceholder has added it, and that method then applies
    // the current touch setting itself.
    if (engine::PolygonCollider2D* collider = _collider.Get()) {
        collider->SetEnabled(value);
    }
}

void MapCoteAnimal::SetZIndex(float value)
{
    IsoObject::SetZIndex(value);
    if (engine::SortingGroup* group = SortingGroup.Get()) {
        // A larger z gives a lower order, and the fraction is cut off: 1.25 becomes 12.5, then 12,
        // and the order is -12. Values less than 0.1 apart can therefore share an order.
        group->SetSortingOrder(-static_cast<int>(value * 10.0f));
    }
    SetWorldPosition(WorldPosition());
}

void MapCoteAnimal::SetCote(MapObjectCote& cote)
{
    _cote = &cote;
    // Comes before the load, so the animal is visible and can be touched while its model is on the
    // way, or if there is no map to load it from.
    ShowPlaceholder();
    const std::string name = GetAnimalClipName(cote.UserMapObject != nullptr ? cote.UserMapObject->Entity.get() : nullptr);
    MapBase* map = cote.Container();
    if (map == nullptr) {
        return;
    }
    engine::Handle<MapCoteAnimal> self(this);
    map->AssetManagerLocal.Create("Entities/" + name).Then([self, name](const engine::Handle<engine::GameObject>& model) {
        if (MapCoteAnimal* animal = self.Get(); animal != nullptr && !animal->Disposed) {
            animal->OnModelArrived(model.Get(), name);
        } else if (model) {
            // The animal went away during the load, so nobody would own this model; it is
            // destroyed here.
            engine::Object::Destroy(model.Get());
        }
    });
}

void MapCoteAnimal::OnModelArrived(engine::GameObject* model, const std::string& name)
{
    if (model == nullptr) {
        // No art for the animal: its figure stays.
        return;
    }
    GetGameObject().SetName(name);
    SetContent(model);
    if (engine::ShapeRenderer* look = _look.Get()) {
        // Hides only the drawn figure. Its collider is left in place and goes on taking touches
        // for the model.
        look->SetEnabled(false);
    }
    MoveLogic().UpdateCurrentAnimation();
    // PlayLoop does nothing without an animation controller, so the state is applied again now
    // that the content is set.
    UpdateCurrentState();
    // Comes last because UpdateCurrentState may have started a new loop. The random position keeps
    // animals with the same loop from moving in step.
    SetRandomAnimProgress();
}

// Without a model of its own a figure on its cell stands for the animal and takes its touches.
void MapCoteAnimal::ShowPlaceholder()
{
    const IsoObjectContainer* container = Container();
    if (container == nullptr || container->TileMatrix == nullptr) {
        return;
    }
    // Both components are added together and only once, so a missing _look also means a missing
    // _collider. A later call reuses them.
    if (_look.Get() == nullptr) {
        _look = &GetGameObject().AddComponent<engine::ShapeRenderer>();
        _collider = &GetGameObject().AddComponent<engine::PolygonCollider2D>();
    }
    const IsoGrid& grid = container->TileMatrix->Grid();
    const MapPlaceholders::Look look{MapPlaceholders::Shape::Figure, MapPlaceholders::AnimalBody, ""};
    MapPlaceholders::Fill(*_look, grid, Size, look);
    MapPlaceholders::SetTouchShape(*_collider, *_look);
    _collider->SetEnabled(IsTouchAvailable());
}

bool MapCoteAnimal::IsPlaying(std::string_view animation) const
{
    const AbstractAnimationController* controller = AnimationController.Get();
    // Without a controller nothing counts as playing. UpdateCurrentState then calls PlayLoop,
    // which also does nothing.
    return controller != nullptr && controller->CurrentPlayingAnimation() == animation;
}

void MapCoteAnimal::PlayLoop(std::string_view animation)
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Play(std::string(animation), true).Done();
    }
}

void MapCoteAnimal::UpdateCurrentState()
{
    if (Slot == nullptr) {
        return;
    }
    CoteAnimalMovableLogic& logic = MoveLogic();
    const MapObjectCote* cote = Cote();
    // While the corral is being edited, the animal's movement and animation stay as they are.
    if (cote != nullptr && cote->IsEditing) {
        return;
    }
    // Tested before HasContract, so that a finished contract makes the animal stand still instead
    // of wandering on.
    if (Slot->IsReady()) {
        logic.SetIsRandomMoving(false);
        // Here and below, the check of the current clip keeps the repeating timer from restarting
        // a loop that is already running.
        if (!IsPlaying(READY)) {
            PlayLoop(READY);
        }
    } else if (Slot->HasContract()) {
        logic.SetIsRandomMoving(true);
        // Only a hungry animal is switched to eating. Any other clip is left running while the
        // animal wanders.
        if (IsPlaying(HUNGER)) {
            PlayLoop(EAT);
        }
    } else {
        logic.SetIsRandomMoving(false);
        // A harvest clip is left to finish, because the sequence started by Collect goes on to the
        // hunger clip by itself.
        if (!IsPlaying(HUNGER) && !IsPlaying(HARVEST)) {
            PlayLoop(HUNGER);
        }
    }
}

void MapCoteAnimal::SetRandomAnimProgress()
{
    if (auto* skeleton = dynamic_cast<SpineAnimationController*>(AnimationController.Get())) {
        // Random, when set, takes the place of the engine's generator, which makes the starting
        // position controllable.
        skeleton->GoToTime(Random ? Random() : engine::Random::Unit());
    }
}

bool MapCoteAnimal::CanFeed() const { return Slot != nullptr && Slot->IsFree(); }

bool MapCoteAnimal::CanCollect() const { return Slot != nullptr && Slot->IsReady(); }

bool MapCoteAnimal::CanSpeedUp() const { return Slot != nullptr && Slot->IsRunning(); }

bool MapCoteAnimal::RunContract()
{
    // The result is not used. The call makes a missing movement logic throw before the contract is
    // started, not after the model has changed.
    MoveLogic();
    MapObjectCote* cote = Cote();
    UserMapObjectCote* model = cote != nullptr ? cote->CoteModel() : nullptr;
    auto contract = cote != nullptr ? cote->FirstContract() : nullptr;
    // The model's RunContract stands last in the condition, so it runs only when the corral model,
    // the contract and the slot are all present.
    if (model == nullptr || contract == nullptr || Slot == nullptr || !model->RunContract(contract, Slot.get())) {
        return false;
    }
    StartEating(EAT);
    return true;
}

bool MapCoteAnimal::RunInstantFakeContract()
{
    MoveLogic();
    MapObjectCote* cote = Cote();
    UserMapObjectCote* model = cote != nullptr ? cote->CoteModel() : nullptr;
    auto contract = cote != nullptr ? cote->FirstContract() : nullptr;
    if (model == nullptr || contract == nullptr || Slot == nullptr || !model->RunInstantFakeContract(contract, Slot.get())) {
        return false;
    }
    // Starts with the ready clip instead of the eating one. StartEating also turns wandering on,
    // and the next UpdateCurrentState turns it off again if the slot is ready.
    StartEating(READY);
    return true;
}

void MapCoteAnimal::StartEating(std::string_view animation)
{
    CoteAnimalMovableLogic& logic = MoveLogic();
    // The current walk is stopped before the clip starts, and random movement is allowed again
    // only after it.
    logic.Stop();
    PlayLoop(animation);
    logic.SetIsRandomMoving(true);
}

bool MapCoteAnimal::Collect()
{
    // Fetched before the goods are collected, so that a wrong movement logic throws while the
    // contract is still untouched.
    CoteAnimalMovableLogic& logic = MoveLogic();
    MapObjectCote* cote = Cote();
    // Only the presence of a contract is checked here; whether it can be collected is left to
    // CollectContract, whose false result leaves the animal unchanged.
    if (cote == nullptr || Slot == nullptr || !Slot->HasContract()
        || !cote->MapObjectProductionAbstract::CollectContract(Slot.get())) {
        return false;
    }
    logic.Stop();
    logic.SetIsRandomMoving(false);
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->PlaySequence({std::string(HARVEST), std::string(HUNGER)}, true).Done();
    }
    return true;
}

bool MapCoteAnimal::SpeedUp()
{
    MapObjectCote* cote = Cote();
    // Changes no animation itself. The next timer tick sees the slot's new state and updates the
    // animal, as it does after SpeedUpByBoost.
    return cote != nullptr && Slot != nullptr && cote->MapObjectProductionAbstract::SpeedUpContract(Slot.get(), std::nullopt);
}

bool MapCoteAnimal::SpeedUpByBoost()
{
    MapObjectCote* cote = Cote();
    UserMapObjectCote* model = cote != nullptr ? cote->CoteModel() : nullptr;
    return model != nullptr && Slot != nullptr && model->SpeedupByBoost(Slot.get());
}

void MapCoteAnimal::OnDestroy()
{
    // The timer is stopped before the base class tears the object down, so no state update can run
    // in between.
    _stateTimer.Dispose();
    IsoObject::OnDestroy();
}
