// The look of a production building: its work and idle children, the simple
// work tween, the sleep bubble and the once-a-second redraw.

#include "Map/MapObjects/MapObjectProduction.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ContractFinishIconPlacer.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace {

// The work tween has three such steps, so one squash and stretch cycle takes 0.6 seconds.
constexpr float WorkTweenStepSeconds = 0.2f;

// An empty or dead handle is skipped, so callers can pass children that the content may not have.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* found = object.Get()) {
        found->SetActive(active);
    }
}

// Binds the icons of the finished contracts the building holds (spawned ones
// hang under it once bound, or its art's); false when it holds none.
bool BindFinishIcons(MapObjectProduction& building)
{
    auto* placer = building.GetGameObject().GetComponentInChildren<ContractFinishIconPlacer>(true);
    if (placer != nullptr) {
        placer->Init(&building);
    }
    return placer != nullptr;
}

} // namespace

bool MapObjectProduction::IsLuxery() const
{
    const UserMapObjectProduction* model = ProductionModel();
    return model != nullptr && model->IsLuxery();
}

// Clearing _state only makes the next OnTimerProduction redraw even with unchanged flags; the
// flower child and the work or idle look are not touched until then.
void MapObjectProduction::UpdateLuxeryState()
{
    const bool luxury = IsLuxery();
    for (AbstractAnimationController* controller : {AnimationController.Get(), _workAnimationController.Get()}) {
        if (controller != nullptr) {
            controller->SetChildVisibleByPattern(LUX_PATTERN, luxury);
        }
    }
    _state = 0;
}

void MapObjectProduction::SetupPanels()
{
    MapObjectProductionAbstract::SetupPanels();
    if (UserMapObject == nullptr || UserMapObject->IsInEditMode() || !NeedDrawProduction()) {
        return;
    }
    // Icons that are already bound are reused, so a repeated setup does not spawn a second set.
    if (BindFinishIcons(*this)) {
        return;
    }
    FloatingPanelsManager* manager = Game::FloatingPanels();
    auto* placer = manager != nullptr
        ? dynamic_cast<ContractFinishIconPlacer*>(manager->SpawnConcretePanel(*this, ConcretePanelType::ProductionResults))
        : nullptr;
    if (placer != nullptr) {
        placer->Init(this);
        // Only a spawned placer is recorded here; one found under the building is bound and
        // nothing more.
        UiPanels.emplace_back(placer);
    }
}

// The flag outlives the child: in simple mode the work child is destroyed, but the building must
// still take the branch that switches children instead of pausing the main animation.
bool MapObjectProduction::IsOptimizedContent() const { return _wasWorkObject || _workObject.IsAlive(); }

bool MapObjectProduction::IsSimpleAnimation() const { return Game::IsSimpleProductions; }

void MapObjectProduction::UpdateAfterContent()
{
    MapObjectProductionAbstract::UpdateAfterContent();
    if (Disposed || UserMapObject == nullptr) {
        return;
    }
    // The order matters. The old tween aims at the previous idle child, so it ends first; the new
    // children must be found before the luxury state and the redraw use them. The direct
    // OnTimerProduction call draws the new content at once instead of up to a second later.
    KillWorkTween();
    FindWorkAndIdleChildren();
    _state = 0;
    if (NeedDrawProduction()) {
        ReadContractPoints();
        BindFinishIcons(*this);
    }
    UpdateLuxeryState();
    OnTimerProduction();
    CheckOfferProductionBoost();
}

void MapObjectProduction::FindWorkAndIdleChildren()
{
    // Everything is reset first, so content without a work child does not inherit the flag or the
    // handles of the content before it.
    _wasWorkObject = false;
    _workObject = {};
    _workAnimationController = {};
    engine::GameObject* content = Content();
    engine::GameObject* work = content != nullptr ? content->Find(WORK_OBJECT) : nullptr;
    if (work != nullptr) {
        _wasWorkObject = true;
        // Simple mode drops the work child for good and lets the idle child stand in for it, moved
        // by the scale tween.
        if (IsSimpleAnimation()) {
            engine::Object::Destroy(work);
        } else {
            _workObject = work;
            _workAnimationController = &AnimationControllerFactory::CreateAnimationController(*work);
        }
    }
    engine::GameObject* idle = content != nullptr ? content->Find(IDLE_OBJECT) : nullptr;
    _idleObject = idle;
    _idleFlowerObject = idle != nullptr ? idle->Find(IDLE_FLOWER_OBJECT) : nullptr;
}

void MapObjectProduction::ReadContractPoints()
{
    AbstractAnimationController* controller = AnimationController.Get();
    if (controller == nullptr) {
        GameLogger::warning("There is not Animation Controller in " + ToString());
        // With both points at zero, contracts enter and leave at the building's own position.
        ContractsFromPoint = {};
        ContractsToPoint = {};
        return;
    }
    ContractsFromPoint = controller->GetBoneLocalPosition(FROM_POINT);
    ContractsToPoint = controller->GetBoneLocalPosition(TO_POINT);
}

// Redraws on the first call after a content change, or when a flag differs from the last tick. A
// building that stays at work with nothing newly finished returns early on each tick, so its
// animation is not restarted.
void MapObjectProduction::OnTimerProduction()
{
    const UserMapObjectProduction* model = ProductionModel();
    if (Disposed || model == nullptr) {
        return;
    }
    // Leaves _state and the flags alone, so a building not drawn yet gets its first look on the
    // first tick after construction.
    if (model->IsUnderConstruction()) {
        DestroySleepIcon();
        return;
    }
    const bool working = model->IsWorking();
    const bool finished = model->HasCompletedContract();
    if (_state != 0 && working == _isWorking) {
        // A change of the finished flag alone matters too: once the last ready contract of an idle
        // building is collected, NeedSleepIcon can turn true and ShowIdle must run again to add
        // the bubble.
        const bool finishedChanged = finished != _hadCompletedContracts;
        _hadCompletedContracts = finished;
        if (!finishedChanged) {
            return;
        }
    } else {
        _isWorking = working;
        _hadCompletedContracts = finished;
    }
    _state = working ? 2 : 1;
    // Ended before either look is applied, so two tweens never pull at the same idle child.
    KillWorkTween();
    const bool luxury = IsLuxery();
    if (working) {
        ShowWorking(luxury);
    } else {
        ShowIdle(luxury);
    }
}

void MapObjectProduction::ShowWorking(bool luxury)
{
    DestroySleepIcon();
    // Without a work child the main animation itself shows the work; ShowIdle pauses it and this
    // resumes it.
    if (!IsOptimizedContent()) {
        if (AbstractAnimationController* controller = AnimationController.Get()) {
            controller->Resume();
        }
        return;
    }
    SetActive(_idleObject, false);
    AbstractAnimationController* work = _workAnimationController.Get();
    // Without a playable work animation the idle child is shown again and the scale tween marks
    // the work.
    if (IsSimpleAnimation() || work == nullptr) {
        SetActive(_workObject, false);
        SetActive(_idleObject, true);
        SetActive(_idleFlowerObject, luxury);
        _workingTween = CreateSimpleWorkTween();
        return;
    }
    work->Play(std::string(WORK_ANIMATION), true);
    SetActive(_workObject, true);
    SetActive(_idleObject, false);
}

void MapObjectProduction::ShowIdle(bool luxury)
{
    if (IsOptimizedContent()) {
        SetActive(_idleObject, true);
        SetActive(_workObject, false);
        if (!_idleFlowerObject.IsAlive()) {
            GameLogger::warning("No flower state " + (UserMapObject->Entity != nullptr ? UserMapObject->Entity->ModelId : ""));
        } else {
            SetActive(_idleFlowerObject, luxury);
        }
        // A killed tween leaves the scale where it stopped, for example at 0.98 by 1.02, so it is
        // set back to full size.
        if (engine::GameObject* idle = _idleObject.Get()) {
            idle->GetTransform().SetLocalScale({1, 1, 1});
        }
    } else if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->Pause();
    }
    // The bubble arrives later through a promise, so both the live bubble and the pending flag are
    // checked to avoid a second one.
    if (NeedSleepIcon() && !zzzIcon.IsAlive() && !zzzIconCreating) {
        SpawnSleepIcon();
    }
}

void MapObjectProduction::SpawnSleepIcon()
{
    zzzIconCreating = true;
    engine::Handle<MapObjectProduction> self(this);
    MapObjectPanels::Instance().SpawnZzz(*this).Then([self](const MapObjectPanels::Panel& panel) {
        MapObjectProduction* production = self.Get();
        // The building can go while its bubble is being made; nobody else would then own the
        // bubble, so it is destroyed here.
        if (production == nullptr) {
            if (engine::GameObject* orphan = panel.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        production->zzzIcon = panel;
        production->zzzIconCreating = false;
    });
}

void MapObjectProduction::DestroySleepIcon()
{
    if (engine::GameObject* bubble = zzzIcon.Get()) {
        engine::Object::Destroy(bubble);
    }
    zzzIcon = {};
}

void MapObjectProduction::KillWorkTween()
{
    _workingTween.Kill();
    _workingTween = {};
}

engine::Sequence MapObjectProduction::CreateSimpleWorkTween()
{
    engine::GameObject* idle = _idleObject.Get();
    if (idle == nullptr) {
        return {};
    }
    // The tween holds a handle because a content change can destroy the idle child while it runs.
    engine::Handle<engine::GameObject> target(idle);
    auto step = [target](engine::Vector3 scale) {
        return engine::Tween::To(
            [target] { return target ? target->GetTransform().LocalScale() : engine::Vector3{1, 1, 1}; },
            [target](engine::Vector3 value) {
                if (target) {
                    target->GetTransform().SetLocalScale(value);
                }
            },
            scale, WorkTweenStepSeconds);
    };
    // Width and height change in opposite directions by 2 percent, and the last step returns to 1
    // so that the loop joins without a jump.
    engine::Sequence tween = engine::Sequence::Create()
                                 .Append(step({0.98f, 1.02f, 1}))
                                 .Append(step({1.02f, 0.98f, 1}))
                                 .Append(step({1, 1, 1}));
    // Loops without end, so KillWorkTween has to stop it on a redraw, a content change and
    // destruction.
    tween.SetLoops(-1);
    tween.Play();
    return tween;
}
