#pragma once
// The controller of a skeletal animation inside the UI: enabling is freezing,
// opacity and tint go through the graphic's canvas renderer.

#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"

#include <functional>

class SpineSkeletonGraphicAnimationController : public SpineAnimationController {
public:
    // The bound graphic, or null.
    engine::SkeletonGraphic* Animator() const;
    // A null graphic is logged and binds nothing.
    void Init(engine::SkeletonGraphic* skeletonGraphic);
    // The bone of the graphic's skeleton, or null.
    const engine::SkeletonData::Bone* GetBone(std::string_view bone) const;

    // True while a graphic is bound and not frozen.
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    // Shows the present pose, then freezes the graphic.
    void Pause() override;
    void Resume() override;
    void SetAlpha(float alpha) override;
    // Also takes the colour's opacity as the controller's alpha.
    void SetColor(engine::Color color) override;

protected:
    void Awake() override;
    // A missing skin is skipped quietly.
    void OnSkinNotFound(const std::string&) override {}

private:
    // Runs the change on the bound graphic, enabled for the moment, and shows it.
    void ChangeGraphic(const std::function<void(engine::SkeletonGraphic&)>& change);
};
