/*
 * Draws the submarine and answers contact questions. Init prepares the animation controller and
 * the upgrade data, from which the body, periscope and screw looks are chosen as skins of one
 * skeleton. Each look remembers its current skin name so that the next one can replace it.
 * Animations go through the same controller, and a stop flag keeps a finished tap from restarting
 * the idle loop after a crash. Two boxes serve contact: a normal one and one that grows with the
 * periscope upgrade.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineConstructor.h"

#include "GameLogger.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "User/MiniGames/IUserSubmarineData.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

int SubmarineConstructor::GetVisibleLevelByUpgradeLevel(float progress)
{
    // A progress of 0 would round to level 0, so the lower bound gives a figure without upgrades
    // the level 1 look.
    return std::max(1, static_cast<int>(std::ceil(progress * 3.0f)));
}

std::string SubmarineConstructor::GetPartName(const std::string& prefix, float progress)
{
    return prefix + std::to_string(GetVisibleLevelByUpgradeLevel(progress));
}

// The controller is set up once, and one already on the object is reused. The data is kept as a
// plain pointer and read again by UpdateParts, so it must outlive that use. Null data gives the
// starting looks and leaves the animation alone.
void SubmarineGamePlayer::Init(const IUserSubmarineData* data)
{
    if (_skeleton != nullptr && !_anim) {
        auto* controller = GetGameObject().GetComponent<SpineSkeletonGraphicAnimationController>();
        if (controller == nullptr) {
            controller = &GetGameObject().AddComponent<SpineSkeletonGraphicAnimationController>();
        }
        controller->Init(_skeleton);
        _anim = controller;
    }
    _userSubmarineData = data;
    if (data != nullptr) {
        Draw();
        return;
    }
    SetBodyLevel(0).SetPeriscopeLevel(0).SetScrewLevel(0);
}

void SubmarineGamePlayer::Draw()
{
    PlayIdleAnimLooped();
    UpdateParts(false);
    if (_upgradedBoxCollider == nullptr || _userSubmarineData == nullptr) {
        return;
    }
    const auto periscope = _userSubmarineData->GetUpgradePeriscope();
    // The value is a percentage: 25 gives a factor of 1.25, and no periscope gives 1. The cast
    // keeps the division from dropping the fraction.
    const float growth = 1.0f + static_cast<float>(periscope ? periscope->Value() : 0) / 100.0f;
    _upgradedBoxCollider->SetSize(_upgradedBoxCollider->Size() * growth);
}

void SubmarineGamePlayer::UpdateParts(bool byUpgrade)
{
    const auto progress = [](const std::shared_ptr<SubmarineElementLevel>& level) {
        // A missing upgrade counts as progress 0 and so shows the level 1 look.
        return level != nullptr ? level->Progress() : 0.0f;
    };
    if (_userSubmarineData != nullptr) {
        SetBodyLevel(progress(_userSubmarineData->GetUpgradeBody()))
            .SetPeriscopeLevel(progress(_userSubmarineData->GetUpgradePeriscope()))
            .SetScrewLevel(progress(_userSubmarineData->GetUpgradeScrew()));
    }
    if (byUpgrade) {
        OnTap();
    }
}

SubmarineGamePlayer& SubmarineGamePlayer::SetBodyLevel(float progress)
{
    ReplaceSlot(SubmarineConstructor::GROUP_BODY, SubmarineConstructor::PREFIX_BODY, progress, _bodySkin);
    return *this;
}

SubmarineGamePlayer& SubmarineGamePlayer::SetPeriscopeLevel(float progress)
{
    ReplaceSlot(SubmarineConstructor::GROUP_PERISCOPE, SubmarineConstructor::PREFIX_PERISCOPE, progress, _periscopeSkin);
    return *this;
}

SubmarineGamePlayer& SubmarineGamePlayer::SetScrewLevel(float progress)
{
    ReplaceSlot(SubmarineConstructor::GROUP_SCREW, SubmarineConstructor::PREFIX_SCREW, progress, _screwSkin);
    return *this;
}

void SubmarineGamePlayer::ReplaceSlot(
    const std::string& group, const std::string& prefix, float progress, std::string& currentSkin)
{
    SpineSkeletonGraphicAnimationController* anim = _anim.Get();
    // A figure laid out without a skeleton has no looks to change.
    if (anim == nullptr) {
        return;
    }
    // For the body at progress 0.5 this is "body/body_level2".
    const std::string name = group + "/" + SubmarineConstructor::GetPartName(prefix, progress);
    // Checked before anything is removed, so a missing skin leaves the old look on. A progress of
    // 1.2, for example, asks for level 4.
    if (!anim->HasSkin(name)) {
        GameLogger::warning("skin '" + name + "' not found in " + anim->GetGameObject().Name());
        return;
    }
    // Empty on the first change and after LoadSkeleton, when there is no earlier look to take off.
    if (!currentSkin.empty()) {
        anim->RemoveSkin(currentSkin);
    }
    anim->AddSkin(name);
    anim->UpdateSkin();
    currentSkin = name;
}

void SubmarineGamePlayer::LoadSkeleton(
    std::shared_ptr<const engine::SkeletonData> data, const std::string& skin, const std::string& animation)
{
    if (_skeleton == nullptr) {
        return;
    }
    _skeleton->SetSkeletonData(std::move(data));
    // These names belong to the previous skeleton; kept, they would make ReplaceSlot remove skins
    // that were never added to the new one.
    _bodySkin.clear();
    _periscopeSkin.clear();
    _screwSkin.clear();
    if (SpineSkeletonGraphicAnimationController* anim = _anim.Get()) {
        // The controller is initialised again with the new data before skins or animations are
        // asked of it.
        anim->Init(_skeleton);
        anim->ClearSkin();
        anim->AddSkin(skin);
        anim->UpdateSkin();
    }
    Play(animation, true);
}

// An animation the skeleton lacks is skipped and the current one goes on. Either way the stop flag
// is cleared, so a tap's return to idle is allowed again.
void SubmarineGamePlayer::Play(const std::string& animation, bool loop)
{
    _animationStopped = false;
    if (SpineSkeletonGraphicAnimationController* anim = _anim.Get(); anim != nullptr && anim->HasAnimation(animation)) {
        anim->Play(animation, loop).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
}

void SubmarineGamePlayer::PlayIdleAnimLooped() { Play("idle", true); }

void SubmarineGamePlayer::PlayRunAnimLooped() { Play("run", true); }

// Plays "run" once and then returns to idle. The tap is counted even when there is no skeleton to
// animate.
void SubmarineGamePlayer::OnTap()
{
    ++_tapAnimations;
    _animationStopped = false;
    SpineSkeletonGraphicAnimationController* anim = _anim.Get();
    if (anim == nullptr || !anim->HasAnimation("run")) {
        return;
    }
    const engine::Handle<SubmarineGamePlayer> self(this);
    anim->Play("run", false).Done([self] {
        // The figure may be gone, or stopped by a crash, before the run ends; in both cases idle
        // must not start.
        if (SubmarineGamePlayer* figure = self.Get(); figure != nullptr && !figure->_animationStopped) {
            figure->PlayIdleAnimLooped();
        }
    },
        [](const std::exception_ptr&) {});
}

void SubmarineGamePlayer::OnCrashComplete()
{
    // Set before the stop, so that a run completed by it already finds the flag.
    _animationStopped = true;
    if (SpineSkeletonGraphicAnimationController* anim = _anim.Get()) {
        anim->StopOnTime(0);
    }
}

void SubmarineGamePlayer::SetAngleDegrees(double angle)
{
    // An angle that is not a number would spoil the transform, so it becomes level.
    GetTransform().SetLocalRotation(std::isnan(angle) ? 0.0f : static_cast<float>(angle));
}

float SubmarineGamePlayer::AngleDegrees() const { return GetTransform().LocalRotation(); }

bool SubmarineGamePlayer::Intersects(SubmarineGameItem& item) const
{
    // The upgraded box widens the reach for ordinary items, while a geyser, which asks for the
    // normal box, is not met any sooner.
    const engine::BoxCollider2D* box = item.NeedNormalPlayerCollisionBounds() ? _normalBoxCollider : _upgradedBoxCollider;
    return box != nullptr && item.GetCollisionBounds() != nullptr && engine::Physics2D::Overlaps(*box, *item.GetCollisionBounds());
}

// Colliders that are not items meet the normal box, so the periscope upgrade does not make the
// figure easier to hit.
bool SubmarineGamePlayer::Intersects(const engine::Collider2D& collider) const
{
    return _normalBoxCollider != nullptr && engine::Physics2D::Overlaps(*_normalBoxCollider, collider);
}
