/*
 * Shows a production object as working or idle and turns clicks into collecting or opening panels.
 * SetupPanels starts a one-second timer whose OnTimer reads the model and calls ShowWorking or
 * ShowIdle; UpdateAfterContent calls OnTimer too, so fresh content gets its look at once. Both
 * looks share zzzIcon, the sleep bubble, which ShowIdle requests and ShowWorking removes. Icons of
 * finished contracts come from the object's own content if it holds them, else from a floating
 * panel.
 */
#include "Map/Components/MapObjectProductionComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "Static/Entities/EntityStory.h"
#include "UI/ContractFinishIconPlacerComp.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

namespace {

// The icons of the finished contracts over the map object, bound again after
// each content load; false when the object holds none yet.
bool BindComponentFinishIcons(MapObjectProductionComponent& production)
{
    auto* placer = production.MapObject->GetGameObject().GetComponentInChildren<ContractFinishIconPlacerComp>(true);
    if (placer != nullptr) {
        placer->Init(&production);
    }
    return placer != nullptr;
}

} // namespace

// Returns true when the click did nothing here: no production model, no user map, or a map that is
// not the current user's. Otherwise it returns false after one of three actions: open the panel
// when nothing is finished, collect the first finished contract, or report a full shed.
bool MapObjectProductionComponent::OnClick()
{
    const ::UserMapObject* owner = UserMapObject();
    UserMapObjectProductionComponent* model = UserComponent();
    // The owner is read without a null check of its own, since UserComponent finds a model only
    // through a non-null owner.
    if (model == nullptr || owner->UserMap == nullptr || !owner->UserMap->IsOwnerCurrent()) {
        return true;
    }
    if (model->GetFirstCompletedContract() == nullptr) {
        OpenProductionPanel();
    } else if (model->CanCollectContract(nullptr)) {
        PlaySoundCollect();
        CollectContract(nullptr);
    } else {
        MapObjectPanels::Instance().OpenNotEnoughSpaceInShed();
    }
    return false;
}

void MapObjectProductionComponent::OpenProductionPanel()
{
    MapObjectPanels::Instance().OpenVariablePanel(*MapObject, "ProductionComp");
}

void MapObjectProductionComponent::PlaySoundCollect() const
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

bool MapObjectProductionComponent::BuySlot()
{
    UserMapObjectProductionComponent* model = UserComponent();
    return model != nullptr && model->BuySlot();
}

// Needs the home map and a finished building whose entity type is not "cote".
bool MapObjectProductionComponent::NeedSleepIcon() const
{
    const ::UserMapObject* model = UserMapObject();
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsHome() && model != nullptr && model->Entity != nullptr
        && model->Entity->Type != "cote" && !model->IsUnderConstruction();
}

void MapObjectProductionComponent::UpdateAfterContent()
{
    // Without a controller the two contract points keep their earlier values.
    if (AbstractAnimationController* controller = MapObject->AnimationController.Get()) {
        GetContractsFromPoint = controller->GetBoneLocalPosition("contr_from");
        GetContractsToPoint = controller->GetBoneLocalPosition("contr_to");
    }
    BindComponentFinishIcons(*this);
    UpdateLuxeryState();
    OnTimer();
}

void MapObjectProductionComponent::UpdateLuxeryState()
{
    if (AbstractAnimationController* controller = MapObject->AnimationController.Get()) {
        const UserMapObjectProductionComponent* production = UserComponent();
        // An object without a production model has its luxury parts hidden.
        controller->SetChildVisibleByPattern(MapObjectProduction::LUX_PATTERN, production != nullptr && production->IsLuxery());
    }
}

void MapObjectProductionComponent::SetupPanels()
{
    const ::UserMapObject* model = UserMapObject();
    // One timer however often the panels are set up again.
    if (model == nullptr || model->IsInEditMode() || !_timer.IsDisposed()) {
        return;
    }
    engine::Handle<::MapObject> owner(MapObject);
    // The handle is checked before the component is touched, as a tick may come after the object
    // has gone.
    _timer = engine::FrameStreams::Interval(1.0f, [this, owner] {
        if (owner.IsAlive()) {
            OnTimer();
        }
    });
    // Icons found in the content make the floating panel unnecessary. The timer check above also
    // keeps repeated calls from spawning a second panel while the timer lives.
    if (BindComponentFinishIcons(*this)) {
        return;
    }
    FloatingPanelsManager* manager = Game::FloatingPanels();
    auto* placer = manager != nullptr
        ? dynamic_cast<ContractFinishIconPlacerComp*>(manager->SpawnConcretePanel(*MapObject, ConcretePanelType::ProductionResultsComp))
        : nullptr;
    if (placer != nullptr) {
        placer->Init(this);
        MapObject->UiPanels.emplace_back(placer);
    }
}

void MapObjectProductionComponent::OnTimer()
{
    const ::UserMapObject* owner = UserMapObject();
    const UserMapObjectProductionComponent* model = UserComponent();
    // The model check also covers the owner, which is dereferenced last. A building under
    // construction shows neither look.
    if (MapObject == nullptr || MapObject->Disposed || model == nullptr || owner->IsUnderConstruction()) {
        return;
    }
    if (model->IsWorking()) {
        ShowWorking();
    } else {
        ShowIdle();
    }
}

void MapObjectProductionComponent::ShowWorking()
{
    if (engine::GameObject* bubble = zzzIcon.Get()) {
        engine::Object::Destroy(bubble);
    }
    zzzIcon = {};
    AbstractAnimationController* controller = MapObject->AnimationController.Get();
    if (controller == nullptr) {
        return;
    }
    // This runs every second, so "work" is started only when it is not the current animation;
    // otherwise it would restart at each tick. Resume lifts a pause that ShowIdle may have left.
    if (controller->HasAnimation("work") && controller->CurrentPlayingAnimation() != "work") {
        controller->Play("work", true);
    } else {
        controller->Resume();
    }
}

void MapObjectProductionComponent::ShowIdle()
{
    if (AbstractAnimationController* controller = MapObject->AnimationController.Get()) {
        const ::UserMapObject* owner = UserMapObject();
        const auto* story = owner != nullptr ? dynamic_cast<const EntityStory*>(owner->Entity.get()) : nullptr;
        // A story entity may name its own idle animation; other entities use "idle".
        const std::string idle = story != nullptr && story->AnimName.has_value() ? *story->AnimName : "idle";
        if (controller->HasAnimation(idle) && controller->CurrentPlayingAnimation() != idle) {
            controller->Play(idle, true);
        } else {
            controller->Pause();
        }
    }
    if (!NeedSleepIcon() || zzzIcon.IsAlive() || _zzzSpawning) {
        return;
    }
    // The bubble arrives later while ticks go on, so this flag keeps the next tick from requesting
    // a second one.
    _zzzSpawning = true;
    engine::Handle<::MapObject> owner(MapObject);
    MapObjectPanels::Instance().SpawnZzz(*MapObject).Then([this, owner](const MapObjectPanels::Panel& bubble) {
        // Asked by address: a late bubble may find the component gone.
        if (!owner.IsAlive() || owner->GetMapComponent<MapObjectProductionComponent>() != this) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        _zzzSpawning = false;
        // If work began while the bubble was on its way, the next ShowWorking destroys it.
        zzzIcon = bubble;
    });
}

void MapObjectProductionComponent::Destroy()
{
    // The timer stops first, so no tick can ask for a new bubble during the teardown.
    _timer.Dispose();
    if (engine::GameObject* bubble = zzzIcon.Get()) {
        engine::Object::Destroy(bubble);
    }
    MapObjectProductionAbstractComponent::Destroy();
}
