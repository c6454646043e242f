#pragma once
// The controller of a skeletal animation on the map: enabling is the skeleton
// component's, opacity and tint go through the skeleton.

#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/SkeletonAnimation.h"

#include <functional>

class SpineSkeletonAnimationController : public SpineAnimationController {
public:
    // The bound skeleton, or null.
    engine::SkeletonAnimation* Animator() const;
    // Binds the skeleton and re-binds its shaders.
    void Init(engine::SkeletonAnimation* skeleton);
    // Materials that come from downloaded bundles lose their shaders and need
    // them bound again. Warns about a skeleton without skeleton data.
    static void ChangeShader(engine::SkeletonAnimation& skeleton);

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    // Shows the present pose, then stops the skeleton.
    void Pause() override;
    void Resume() override;
    void SetAlpha(float alpha) override;
    void SetColor(engine::Color color) override;

protected:
    void Awake() override;
    void OnSkinNotFound(const std::string& skin) override;

private:
    // Runs the change on a skeleton with data, enabled for the moment, and shows it.
    void ChangeSkeleton(const std::function<void(engine::Skeleton&)>& change);
};
