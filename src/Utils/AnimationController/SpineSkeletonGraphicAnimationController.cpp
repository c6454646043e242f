/*
 * Implements enabling, pausing and colouring for a skeleton drawn in the UI, where the graphic's
 * freeze flag stands for being disabled. The shared play logic therefore unfreezes a paused
 * graphic to play it and, after a play-once animation, freezes it again. Colour changes go through
 * ChangeGraphic, which applies them with a zero-time update.
 */
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "Utils/AnimationController/AnimationParts.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

engine::SkeletonGraphic* SpineSkeletonGraphicAnimationController::Animator() const
{
    return dynamic_cast<engine::SkeletonGraphic*>(GetAnimator());
}

void SpineSkeletonGraphicAnimationController::Awake()
{
    // The factory may have bound a graphic before this object woke.
    if (GetAnimator() == nullptr) {
        // Binds directly rather than through Init, so an object without a graphic stays unbound
        // with no warning logged.
        Bind(GetComponentInChildren<engine::SkeletonGraphic>());
    }
}

void SpineSkeletonGraphicAnimationController::Init(engine::SkeletonGraphic* skeletonGraphic)
{
    if (skeletonGraphic == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[SpineSkeletonGraphicAnimationController] Init() skeletonGraphic is null");
        // Returning before Bind keeps an earlier graphic bound.
        return;
    }
    // The stand-in's graphic builds its skeleton when its data is set, so binding is all that is left.
    Bind(skeletonGraphic);
}

// The result points into the skeleton data's own bone list, so it must not be kept longer than
// that data. An unknown name gives index -1 and so null.
const engine::SkeletonData::Bone* SpineSkeletonGraphicAnimationController::GetBone(std::string_view bone) const
{
    engine::SkeletonGraphic* graphic = Animator();
    const engine::SkeletonData* data = graphic != nullptr ? graphic->GetSkeletonData() : nullptr;
    int index = data != nullptr ? data->FindBone(bone) : -1;
    return index >= 0 ? &data->Bones[static_cast<std::size_t>(index)] : nullptr;
}

bool SpineSkeletonGraphicAnimationController::Enabled() const
{
    engine::SkeletonGraphic* graphic = Animator();
    return graphic != nullptr && !graphic->Freeze();
}

void SpineSkeletonGraphicAnimationController::SetEnabled(bool enabled)
{
    if (engine::SkeletonGraphic* graphic = Animator()) {
        graphic->SetFreeze(!enabled);
    }
}

void SpineSkeletonGraphicAnimationController::Pause()
{
    engine::SkeletonGraphic* graphic = Animator();
    if (graphic != nullptr && !graphic->Freeze()) {
        // The pose has to be brought up to date before the freeze; a graphic already frozen is
        // skipped.
        graphic->Advance(0);
        graphic->SetFreeze(true);
    }
}

void SpineSkeletonGraphicAnimationController::Resume()
{
    SetEnabled(true);
}

void SpineSkeletonGraphicAnimationController::SetAlpha(float alpha)
{
    // Set outside the change, so the value is remembered even when no graphic is bound.
    _alpha = alpha;
    ChangeGraphic([alpha](engine::SkeletonGraphic& graphic) { graphic.SetColor(AnimationParts::WithAlpha(graphic.GetColor(), alpha)); });
}

void SpineSkeletonGraphicAnimationController::SetColor(engine::Color color)
{
    ChangeGraphic([this, color](engine::SkeletonGraphic& graphic) {
        graphic.SetColor(color);
        // Runs as part of the change, so without a graphic the alpha stays as it was. With one
        // bound, a colour of opacity 0.5 makes Alpha return 0.5.
        _alpha = color.a;
    });
}

void SpineSkeletonGraphicAnimationController::ChangeGraphic(const std::function<void(engine::SkeletonGraphic&)>& change)
{
    engine::SkeletonGraphic* graphic = Animator();
    if (graphic == nullptr) {
        return;
    }
    // The lambda refers to the caller's function, so it must finish within this call. The
    // zero-time update comes after the change so that it shows the new colour.
    AnimationParts::WhileEnabled(*graphic, [graphic, &change] {
        change(*graphic);
        graphic->Advance(0);
    });
}
