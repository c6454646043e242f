/*
 * Clears an obstacle off the map in return for a tool, energy or an advert. Remove,
 * RemoveForEnergy and RemoveForAdvert first ask the model, handing it a promise named delay, and
 * go on to StartRemoval only if it agrees. StartRemoval waits for the content, plays the effect
 * and the animation, takes the object off the map, tells the listeners and last of all resolves
 * delay. Each removal also joins the static RemovingPromise, which all obstacles share, so a delay
 * left unresolved there would hold up everything that waits on it.
 */
#include "Map/MapObjects/MapObjectPresetRemovable.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjectPanels.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <utility>

namespace {

// The tool's id completes the path, so "Saw" gives "map_anim/anim_Saw"; a new tool needs an effect
// asset under its own id.
constexpr const char* REMOVE_ANIMATION_PATH = "map_anim/anim_";
constexpr const char* REMOVE_ANIMATION = "cur";
constexpr float FINAL_TURN = 75.0f;

struct AlphaStep {
    float Alpha;
    float Seconds;
};

// Alpha targets with their fade times, played in order. The times add up to 1.16 seconds: four of
// 0.08, eight of 0.03 and a last fade of 0.6, which ends at 0 so that the object has vanished
// before it leaves the map.
constexpr std::array<AlphaStep, 13> ENERGY_FLICKER = {{{1, 0.08f}, {0.8f, 0.03f}, {1, 0.03f}, {0.8f, 0.08f},
    {0.6f, 0.03f}, {0.8f, 0.03f}, {0.6f, 0.08f}, {0.4f, 0.03f}, {0.6f, 0.03f}, {0.4f, 0.08f}, {0.2f, 0.03f},
    {0.4f, 0.03f}, {0, 0.6f}}};

bool IsBlast(const std::string& tool) { return tool == "Dynamite" || tool == "Demolition_Charge"; }

// The first remove item's model id; empty without one.
std::string FirstTool(const UserMapObject* model)
{
    if (model == nullptr || model->Level == nullptr || !model->Level->RemoveItems || model->Level->RemoveItems->empty()) {
        return {};
    }
    // An item that cannot be found counts as no tool, so Remove then refuses before it asks the
    // model.
    const auto item = model->Level->RemoveItems->front().GetItem();
    return item != nullptr ? item->ModelId : std::string();
}

} // namespace

// Starts out resolved, so the first removal has only its own delay to wait for.
engine::Promise<void> MapObjectPresetRemovable::RemovingPromise = engine::Promise<void>::Resolved();

engine::GameObject* MapObjectPresetRemovable::OnReloadContent() { return InstantiateMapObjectLoader(); }

void MapObjectPresetRemovable::OnClick()
{
    // StartRemoval switches touch off, so a tap during the animation ends here and cannot start a
    // second removal.
    if (!IsTouchAvailable()) {
        return;
    }
    // The base click also runs on a visited map; only what follows is kept for the owner.
    MapObject::OnClick();
    if (UserMapObject == nullptr || UserMapObject->UserMap == nullptr || !UserMapObject->UserMap->IsOwnerCurrent()) {
        return;
    }
    const auto& level = UserMapObject->Level;
    if (level != nullptr && level->RemoveItems && !level->RemoveItems->empty()) {
        MapObjectPanels::Instance().OpenVariablePanel(*this, "Remove");
    } else {
        Remove();
    }
}

void MapObjectPresetRemovable::PlaySoundOnClick()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    // The first remove item alone decides the sound; without a model or a tool the id is empty and
    // the plant sound plays.
    if (IsBlast(FirstTool(UserMapObject.get()))) {
        sound->PlayRockClick();
    } else {
        sound->PlaySoundPlant();
    }
}

bool MapObjectPresetRemovable::Remove()
{
    // An empty id also stands for a missing model or level, so the model can be used below without
    // another check.
    const std::string tool = FirstTool(UserMapObject.get());
    if (tool.empty()) {
        return false;
    }
    engine::Promise<void> delay;
    if (!UserMapObject->Remove(false, delay, true)) {
        return false;
    }
    StartRemoval(tool, delay, true);
    return true;
}

bool MapObjectPresetRemovable::RemoveForEnergy()
{
    if (UserMapObject == nullptr || UserMapObject->Level == nullptr || !UserMapObject->Level->RemoveEnergy) {
        return false;
    }
    engine::Promise<void> delay;
    if (!UserMapObject->RemoveForEnergy(false, delay, true)) {
        // After a refusal StartRemoval does not run, so the promise is settled here for whatever
        // may already wait on it.
        Utils::ResolveOnce(delay);
        return false;
    }
    StartRemoval(ENERGY_TOOL, delay, true);
    return true;
}

bool MapObjectPresetRemovable::RemoveForAdvert(const AdOptions& adOptions)
{
    if (UserMapObject == nullptr) {
        return false;
    }
    engine::Promise<void> delay;
    if (!UserMapObject->RemoveForAd(false, delay, true, adOptions)) {
        Utils::ResolveOnce(delay);
        return false;
    }
    // Borrows the energy look but leaves out the removal sound.
    StartRemoval(ENERGY_TOOL, delay, false);
    return true;
}

void MapObjectPresetRemovable::OnFinishRemoveAction()
{
    if (OnFinishRemove.HasHandlers()) {
        OnFinishRemove.Invoke();
    }
}

// Picks the look by tool: with a shovel the object waits 1 second and fades for 2, with a blast it
// waits 0.3 and fades for 1. An id that is not listed gets the axe animation, so an unknown tool
// still ends in a faded object.
engine::Promise<void> MapObjectPresetRemovable::ObjectAnimation(const std::string& itemModelId, float yCoord)
{
    if (itemModelId == "Saw") {
        return ObjectAnimationSaw(yCoord);
    }
    if (itemModelId == "Shovel") {
        return ObjectAnimationToAlpha(2, 1);
    }
    if (IsBlast(itemModelId)) {
        return ObjectAnimationToAlpha(1, 0.3f);
    }
    if (itemModelId == ENERGY_TOOL) {
        return ObjectAnimationEnergy();
    }
    return ObjectAnimationAxe(yCoord);
}

void MapObjectPresetRemovable::PlaySoundRemove(const std::string& itemModelId)
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr) {
        return;
    }
    // Serves the axe and any id not listed below, the same fallback as in ObjectAnimation.
    const char* name = "big_tree_remove";
    if (itemModelId == "Saw") {
        name = "tree_remove";
    } else if (itemModelId == "Shovel") {
        name = "swamp_remove";
    } else if (IsBlast(itemModelId)) {
        name = "rock_remove";
    } else if (itemModelId == ENERGY_TOOL) {
        name = "qh_lightning_strike";
    }
    sound->PlaySound(name, 1);
}

// ObjectAnimationChop takes 6 * step + pause + 2 seconds, so the axe lasts 0.6 + 0.4 + 2 = 3
// seconds and the saw below 1.2 + 0.3 + 2 = 3.5.
engine::Promise<void> MapObjectPresetRemovable::ObjectAnimationAxe(float) { return ObjectAnimationChop(0.1f, 0.4f); }

engine::Promise<void> MapObjectPresetRemovable::ObjectAnimationSaw(float) { return ObjectAnimationChop(0.2f, 0.3f); }

engine::Promise<void> MapObjectPresetRemovable::ObjectAnimationToAlpha(float duration, float delay)
{
    return Animate(engine::Sequence::Create().AppendInterval(delay).Append(FadeTo(0, duration)));
}

engine::Promise<void> MapObjectPresetRemovable::ObjectAnimationEnergy()
{
    engine::Sequence sequence = engine::Sequence::Create();
    for (const AlphaStep& step : ENERGY_FLICKER) {
        sequence.Append(FadeTo(step.Alpha, step.Seconds));
    }
    return Animate(sequence);
}

void MapObjectPresetRemovable::OnDestroy()
{
    // The base rejects a content still awaited; a stopped animation resolves.
    // Either way the removal chain ends and releases its command.
    MapObject::OnDestroy();
    _removeAnimation.Kill();
}

float MapObjectPresetRemovable::ContentAlpha()
{
    AbstractAnimationController* controller = AnimationController.Get();
    return controller != nullptr ? controller->Alpha() : Alpha();
}

void MapObjectPresetRemovable::SetContentAlpha(float alpha)
{
    if (AbstractAnimationController* controller = AnimationController.Get()) {
        controller->SetAlpha(alpha);
    } else {
        SetAlpha(alpha);
    }
}

engine::Tween MapObjectPresetRemovable::FadeTo(float alpha, float duration)
{
    // The tween may outlive the object, so both callbacks go through a handle and do nothing to an
    // object that is gone.
    engine::Handle<MapObjectPresetRemovable> self(this);
    return engine::Tween::To([self] { return self ? self->ContentAlpha() : 0.0f; },
        [self](float value) {
            if (self) {
                self->SetContentAlpha(value);
            }
        },
        alpha, duration);
}

void MapObjectPresetRemovable::StartRemoval(const std::string& tool, engine::Promise<void> delay, bool playSound)
{
    // Chains onto the earlier removals instead of replacing them: if a second obstacle finishes
    // before the first, the shared promise still waits for both.
    RemovingPromise = RemovingPromise.Then([delay] { return delay; });
    SetIsTouchAvailable(false);
    const float yCoord = IsRotated() ? 180.0f : 0.0f;
    engine::Handle<MapObjectPresetRemovable> self(this);
    // If the content is rejected, both steps below are skipped, yet Finally still resolves delay,
    // so the command is not held back for good.
    LoadContentPromise
        .Then([self, tool, yCoord, playSound] {
            MapObjectPresetRemovable* removable = self.Get();
            return removable != nullptr ? removable->PlayRemoval(tool, yCoord, playSound)
                                        : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            if (MapObjectPresetRemovable* removable = self.Get()) {
                // Taken off the map before the event is raised, so listeners find the place
                // already cleared; delay is resolved only after they have run.
                removable->RemoveFromParent();
                removable->OnFinishRemoveAction();
            }
        })
        .Finally([delay] { Utils::ResolveOnce(delay); })
        .Done();
}

engine::Promise<void> MapObjectPresetRemovable::PlayRemoval(const std::string& tool, float yCoord, bool playSound)
{
    if (playSound) {
        PlaySoundRemove(tool);
    }
    // The effect loads and plays on its own. The returned promise follows only the object's
    // animation, so a slow effect does not hold up the removal.
    AssetsManager::Create()
        .CreateSpineAnimation(REMOVE_ANIMATION_PATH + tool, &GetGameObject())
        .Then([](const engine::Handle<AbstractAnimationController>& animation) {
            if (AbstractAnimationController* controller = animation.Get()) {
                controller->Play(REMOVE_ANIMATION).Done();
            }
        })
        .Done();
    return ObjectAnimation(tool, yCoord);
}

// Rocks the content twice with a pause between, then tips it over in 1 second and fades it in
// another.
engine::Promise<void> MapObjectPresetRemovable::ObjectAnimationChop(float step, float pause)
{
    return Animate(engine::Sequence::Create()
                       .Append(Turn(-5, step))
                       .Append(Turn(5, step))
                       .Append(Turn(0, step))
                       .AppendInterval(pause)
                       .Append(Turn(-5, step))
                       .Append(Turn(5, step))
                       .Append(Turn(0, step))
                       .Append(Turn(FINAL_TURN, 1))
                       .Append(FadeTo(0, 1)));
}

engine::Tween MapObjectPresetRemovable::Turn(float z, float duration)
{
    // Bound to the content present when the tween is built; if that is destroyed midway, the turns
    // have no effect but the sequence still runs on to its end.
    engine::Handle<engine::GameObject> content(Content());
    return engine::Tween::To(
        [content] { return content ? content->GetTransform().LocalRotation() : 0.0f; },
        [content](float angle) {
            if (content) {
                content->GetTransform().SetLocalRotation(angle);
            }
        },
        z, duration);
}

engine::Promise<void> MapObjectPresetRemovable::Animate(engine::Sequence sequence)
{
    // Not linked to the object: its end kills the sequence, and the kill must
    // still settle the promise so that the removal's command goes out.
    engine::Promise<void> done;
    // Kept so that OnDestroy can kill a running animation.
    _removeAnimation = sequence;
    // Completion and kill may both fire for one sequence, hence the resolve that tolerates a
    // second call.
    sequence.OnComplete([done] { Utils::ResolveOnce(done); }).OnKill([done] { Utils::ResolveOnce(done); });
    return done;
}
