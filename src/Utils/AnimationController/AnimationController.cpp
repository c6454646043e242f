/*
 * Answers plays with resolved promises, while opacity, tint and bone lookup do real work on the
 * object's parts. Renderers, tile maps and skeletons are gathered on first use into lists of
 * handles that later calls reuse, so a part destroyed since is skipped and one added later is not
 * seen.
 */
#include "Utils/AnimationController/AnimationController.h"

#include "Utils/AnimationController/AnimationParts.h"

engine::Vector2 AnimationController::GetBoneLocalPosition(std::string_view bone)
{
    engine::GameObject* found = FindBone(bone);
    // A missing bone gives a default vector, so ask HasBone first where the difference matters.
    if (found == nullptr) {
        return {};
    }
    engine::Vector3 position = found->GetTransform().LocalPosition();
    return {position.x, position.y};
}

bool AnimationController::HasBone(std::string_view bone)
{
    return FindBone(bone) != nullptr;
}

engine::Promise<void> AnimationController::Play(const std::string&, bool)
{
    // Already resolved, so a PlaySequence chain runs straight through to its end.
    return engine::Promise<void>::Resolved();
}

void AnimationController::SetAlpha(float alpha)
{
    if (alpha != _alpha) {
        _alphaIsValid = false;
    } else if (_alphaIsValid) {
        return;
    }
    _alpha = alpha;
    AnimationParts::SetOpacity(Renderers(false), alpha);
    AnimationParts::SetOpacity(Tilemaps(false), alpha);
    AnimationParts::PlayParticlesWhenOpaque(GetGameObject(), alpha);
}

void AnimationController::SetColor(engine::Color color)
{
    for (const auto& renderer : Renderers(true)) {
        if (renderer) {
            renderer->SetColor(color);
        }
    }
    for (const auto& tilemap : Tilemaps(true)) {
        if (tilemap) {
            tilemap->SetColor(color);
        }
    }
    for (const auto& handle : Skeletons()) {
        engine::SkeletonAnimation* skeleton = handle.Get();
        if (skeleton == nullptr || skeleton->GetSkeleton() == nullptr) {
            continue;
        }
        // The raw pointer may be captured because WhileEnabled runs the lambda before it returns.
        // Advancing by zero applies the colour without moving the animation on.
        AnimationParts::WhileEnabled(*skeleton, [skeleton, color] {
            skeleton->GetSkeleton()->SetColor(color);
            skeleton->Advance(0);
        });
    }
}

engine::Promise<void> AnimationController::OnCompleteCurrentAnimation()
{
    return engine::Promise<void>::Resolved();
}

std::vector<engine::Handle<engine::SpriteRenderer>>& AnimationController::Renderers(bool includeInactive)
{
    if (!_renderers) {
        _renderers = AnimationParts::Find<engine::SpriteRenderer>(GetGameObject(), includeInactive);
    }
    return *_renderers;
}

std::vector<engine::Handle<engine::Tilemap>>& AnimationController::Tilemaps(bool includeInactive)
{
    if (!_tilemaps) {
        _tilemaps = AnimationParts::Find<engine::Tilemap>(GetGameObject(), includeInactive);
    }
    return *_tilemaps;
}

std::vector<engine::Handle<engine::SkeletonAnimation>>& AnimationController::Skeletons()
{
    if (!_skeletonAnimation) {
        _skeletonAnimation = AnimationParts::Find<engine::SkeletonAnimation>(GetGameObject(), true);
    }
    return *_skeletonAnimation;
}

engine::GameObject* AnimationController::FindBone(std::string_view bone) const
{
    // Matches a bare name among the descendants and never this object itself, whereas the animator
    // controller looks up a child path.
    return AnimationParts::FindInChildrenRecursively(GetGameObject(), bone);
}
