#pragma once
// The controller of objects that have no animation, only sprites and tile
// maps: plays resolve at once; opacity, tint and child positions still work.

#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Tilemap.h"

#include <optional>
#include <vector>

class AnimationController : public AbstractAnimationController {
public:
    bool PlayOnInvisible() const override { return _playOnInvisible; }
    void SetPlayOnInvisible(bool value) override { _playOnInvisible = value; }

    void SetChildVisible(std::string_view, bool) override {}
    void SetChildVisibleByPattern(std::string_view, bool) override {}
    // A descendant of that name at any depth stands for the bone.
    engine::Vector2 GetBoneLocalPosition(std::string_view bone) override;
    bool HasBone(std::string_view bone) override;

    engine::Promise<void> Play(const std::string& animation, bool loop = false) override;
    void GoToTime(float) override {}
    void StopOnTime(float = 0) override {}
    void Pause() override {}
    void Resume() override {}
    bool HasAnimation(std::string_view) override { return false; }

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override { _enabled = enabled; }

    float Alpha() const override { return _alpha; }
    // Sprites and tile maps of the object and its active children; particle
    // effects play only at full opacity.
    void SetAlpha(float alpha) override;
    // Sprites, tile maps and skeletons of the object and all its children.
    void SetColor(engine::Color color) override;

    void SetTrigger(std::string_view) override {}
    void SetInteger(std::string_view, int) override {}
    void SetBoolean(std::string_view, bool) override {}

    engine::Promise<void> OnCompleteCurrentAnimation() override;

    void AddSkin(const std::string&, const std::string& = "") override {}
    void RemoveSkin(const std::string&) override {}
    void ClearSkin() override {}
    void UpdateSkin() override {}
    std::vector<std::string> GetAnimations() override { return {}; }

private:
    // Each list is looked up once, by whichever call needs it first.
    std::vector<engine::Handle<engine::SpriteRenderer>>& Renderers(bool includeInactive);
    std::vector<engine::Handle<engine::Tilemap>>& Tilemaps(bool includeInactive);
    std::vector<engine::Handle<engine::SkeletonAnimation>>& Skeletons();
    engine::GameObject* FindBone(std::string_view bone) const;

    float _alpha = 1;
    bool _alphaIsValid = true;
    std::optional<std::vector<engine::Handle<engine::SpriteRenderer>>> _renderers;
    std::optional<std::vector<engine::Handle<engine::Tilemap>>> _tilemaps;
    std::optional<std::vector<engine::Handle<engine::SkeletonAnimation>>> _skeletonAnimation;
    bool _playOnInvisible = false;
    bool _enabled = false;
};
