// Arbitrary bytes as the JSON description of an animator's state machine and
// of a skeletal animation, read by the description reader the map scenes and
// windows are read by. Whatever was read is played as a scene plays it: every
// parameter set, every state and animation started, skins put on, time
// advanced across the ends, bones placed. A crash, a read out of bounds, an
// exception or a hang is a fault.

#include "engine/core/Log.h"
#include "engine/scene/Animator.h"
#include "engine/scene/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonData.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

// Steps that end a state early, exactly and late, and one that stands still.
constexpr std::array<float, 4> DescriptionSteps{0.25f, 1.0f, 0.0f, 3.5f};

void PlayAnimator(const engine::AnimatorController& controller)
{
    auto& animator = engine::GameObject::Create("animator").AddComponent<engine::Animator>();
    animator.SetController(std::make_shared<engine::AnimatorController>(controller));
    for (const auto& parameter : controller.Parameters) {
        animator.SetTrigger(parameter.Name);
        animator.SetBool(parameter.Name, true);
        animator.SetInteger(parameter.Name, 3);
        animator.SetFloat(parameter.Name, -1.5f);
        animator.Advance(DescriptionSteps[0]);
    }
    for (const auto& state : controller.States) {
        animator.Play(state.Name, 0.5f);
        for (float step : DescriptionSteps) {
            animator.Advance(step);
        }
    }
    animator.ClipNames();
}

void PlaySkeleton(const std::shared_ptr<const engine::SkeletonData>& data)
{
    auto& animation = engine::GameObject::Create("skeleton").AddComponent<engine::SkeletonAnimation>();
    animation.SetSkeletonData(data);
    for (const auto& skin : data->Skins) {
        animation.GetSkeleton()->SetSkin(skin.Name());
    }
    for (const auto& clip : data->Animations) {
        animation.GetAnimationState()->SetAnimation(0, clip.Name, true);
        animation.GetAnimationState()->AddAnimation(1, clip.Name, false, 0.5f);
        for (float step : DescriptionSteps) {
            animation.Advance(step);
        }
    }
    for (const auto& bone : data->Bones) {
        animation.BoneWorldPosition(bone.Name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    engine::SceneManager::Reset();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto controller = engine::AnimatorController::Parse(text, "fuzz")) {
        PlayAnimator(*controller);
    }
    if (auto skeleton = engine::SkeletonData::Parse(text, "fuzz")) {
        PlaySkeleton(skeleton);
    }
    return 0;
}
