/*
 * Pictures a threshold's reward in one of two containers and animates it when the reward is
 * reached. Init supplies the panel from which the threshold is read, so it has to come before
 * LoadIcon. LoadIcon chooses the container by switching the two nodes on and off, and PulseIcon
 * later finds the picture through that same active state. Image loading runs in the background and
 * its failures are swallowed, so LoadIcon's promise tells only whether there was something to
 * show.
 */
#include "UI/Screens/Estate/EstateTreasuryRewardIcon.h"

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Estate/EstateTreasuryElement.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace {

// Counts below 2 give an empty label, which also clears a text set earlier; 3 gives "x3".
std::string TreasuryIconCount(int count) { return count < 2 ? std::string() : "x" + std::to_string(count); }

// The container's own picture, added when it has none.
engine::Image& TreasuryIconImage(engine::RectTransform& container)
{
    engine::GameObject& node = container.GetGameObject();
    auto* image = node.GetComponent<engine::Image>();
    return image != nullptr ? *image : node.AddComponent<engine::Image>();
}

// A bare copy of the rectangle's place and first picture, put behind it.
engine::RectTransform& TreasuryIconCopy(engine::RectTransform& source)
{
    engine::GameObject& original = source.GetGameObject();
    // The copy shares the original's parent, so the anchors, offset and local scale copied below
    // mean the same thing for both.
    engine::GameObject& copy = engine::GameObject::Create(original.Name() + "_pulse", original.Parent());
    engine::RectTransform& rect = engine::RectTransform::Ensure(copy);
    rect.SetAnchors(source.AnchorMin(), source.AnchorMax());
    rect.SetPivot(source.Pivot());
    rect.SetSizeDelta(source.SizeDelta());
    rect.SetAnchoredPosition(source.AnchoredPosition());
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    // The search covers children because an entity's icon is instantiated inside the container
    // instead of being set on it. Without a sprite the copy stays an empty rectangle.
    if (const auto* picture = original.GetComponentInChildren<engine::Image>(); picture != nullptr && picture->GetSprite()) {
        auto& image = copy.AddComponent<engine::Image>();
        image.SetSprite(picture->GetSprite());
        image.SetPreserveAspect(true);
        // The copy must not catch taps meant for the panel while it grows over its surroundings.
        image.SetRaycastTarget(false);
    }
    copy.SetAsFirstSibling();
    return rect;
}

} // namespace

EstateTreasuryRewardIcon& EstateTreasuryRewardIcon::On(engine::GameObject& node)
{
    if (auto* bound = node.GetComponent<EstateTreasuryRewardIcon>()) {
        return *bound;
    }
    auto& icon = node.AddComponent<EstateTreasuryRewardIcon>();
    icon._smallImage = EstateTreasuryElement::RectAt(node, "_smallImage");
    icon._bigImage = EstateTreasuryElement::RectAt(node, "_bigImage");
    icon._count = WindowLayout::TextAt(node, "_count");
    icon._unlockParticles = EstateTreasuryElement::ParticlesAt(node, "_unlockParticles");
    return icon;
}

void EstateTreasuryRewardIcon::Init(EstateTreasuryElement& element)
{
    _element = engine::Handle<EstateTreasuryElement>(&element);
    if (engine::ParticleSystem* particles = _unlockParticles.Get()) {
        // The burst's node stays hidden until DropParticles, so nothing plays while the panel is
        // merely drawn.
        particles->GetGameObject().SetActive(false);
        particles->Stop();
    }
}

EstateBattlePassThreshold* EstateTreasuryRewardIcon::Threshold() const
{
    // Null until Init has run, and again once the panel is gone; callers have to check.
    return _element ? _element->Threshold : nullptr;
}

engine::RectTransform* EstateTreasuryRewardIcon::SelectedRect() const
{
    if (_bigImage && _bigImage->GetGameObject().ActiveSelf()) {
        return _bigImage.Get();
    }
    return _smallImage.Get();
}

engine::Promise<void> EstateTreasuryRewardIcon::LoadIcon()
{
    // Start from the small container on each call, so a reload does not keep the big one showing
    // from an earlier reward.
    WindowLayout::SetActive(_bigImage ? &_bigImage->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(_smallImage ? &_smallImage->GetGameObject() : nullptr, true);
    const EstateBattlePassThreshold* threshold = Threshold();
    if (threshold == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No treasury threshold")));
    }
    // Only the first entry of each list is pictured, and it counts only if its entity or item can
    // be found.
    const bool hasEntity = !threshold->EntityReward.empty() && threshold->EntityReward.front().Entity() != nullptr;
    const bool hasItem = !threshold->ItemsReward.empty() && threshold->ItemsReward.front().GetItem() != nullptr;
    // The threshold's own picture wins over an entity, and an entity over an item. With RewardIcon
    // set and an entity count of 5, the picture is RewardIcon and no "x5" appears.
    if (!threshold->RewardIcon.empty() || hasEntity) {
        engine::RectTransform* big = _bigImage.Get();
        if (big == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No big reward picture")));
        }
        big->GetGameObject().SetActive(true);
        WindowLayout::SetActive(_smallImage ? &_smallImage->GetGameObject() : nullptr, false);
        if (!threshold->RewardIcon.empty()) {
            // The threshold's own picture stands for the whole reward, so no count goes with it.
            WindowLayout::SetText(_count, {});
            LoadFakeImage(*big);
        } else {
            WindowLayout::SetText(_count, TreasuryIconCount(threshold->EntityReward.front().Count));
            LoadEntityImage(threshold->EntityReward.front(), *big);
        }
        // Resolved as soon as the load has been started; the picture itself may appear later.
        return engine::Promise<void>::Resolved();
    }
    if (hasItem && _smallImage) {
        WindowLayout::SetText(_count, TreasuryIconCount(threshold->ItemsReward.front().Count));
        GetItemImage(threshold->ItemsReward.front(), *_smallImage);
        return engine::Promise<void>::Resolved();
    }
    // An item reward also ends here when the layout has no small container to draw it in.
    return engine::Promise<void>::Rejected(
        std::make_exception_ptr(std::runtime_error("Treasury threshold " + std::to_string(threshold->Id) + " has no reward")));
}

void EstateTreasuryRewardIcon::LoadFakeImage(engine::RectTransform& container)
{
    const EstateBattlePassThreshold* threshold = Threshold();
    if (threshold == nullptr) {
        return;
    }
    IconPlacer::LoadFromAssets(&TreasuryIconImage(container), threshold->RewardIcon, true, true)
        .Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

void EstateTreasuryRewardIcon::LoadEntityImage(const EntityCount& entityCount, engine::RectTransform& container)
{
    // The local shared pointer keeps the entity alive while its raw pointer is passed on.
    const std::shared_ptr<::Entity> entity = entityCount.Entity();
    IconPlacer::InstantiateEntityIconInsideRect(container, entity.get(), 1, 5)
        .Done([](const engine::Handle<engine::GameObject>&) {}, [](const std::exception_ptr&) {});
}

void EstateTreasuryRewardIcon::GetItemImage(const ItemCount& itemCount, engine::RectTransform& container)
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (item == nullptr) {
        return;
    }
    IconPlacer::LoadItemImage(&TreasuryIconImage(container), *item).Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> EstateTreasuryRewardIcon::PulseIcon()
{
    DropParticles();
    engine::RectTransform* selected = SelectedRect();
    if (selected == nullptr) {
        // With nothing to pulse the promise still takes the full duration, so a caller's sequence
        // keeps its timing.
        return Utils::Wait(PULSE_DURATION);
    }
    engine::RectTransform& copy = TreasuryIconCopy(*selected);
    engine::Handle<engine::GameObject> pulse(&copy.GetGameObject());
    engine::Handle<engine::Transform> scaled(&pulse->GetTransform());
    // The target is relative to the copied scale: a picture at 1.5 grows to 3 over PULSE_DURATION.
    const engine::Vector3 to = scaled->LocalScale() * 2.0f;
    // Getter and setter check the handle, since the copy can be destroyed with the panel in the
    // middle of the tween.
    engine::Tween::To([scaled] { return scaled ? scaled->LocalScale() : engine::Vector3{}; },
        [scaled](engine::Vector3 scale) {
            if (scaled) {
                scaled->SetLocalScale(scale);
            }
        },
        to, PULSE_DURATION)
        .SetEase(engine::Ease::Linear)
        .SetLink(pulse->LifeToken());
    Utils::DOFade(copy, 0.0f, PULSE_DURATION, 0.5f).SetEase(engine::Ease::Linear).SetLink(pulse->LifeToken());
    // Removal follows a timer of the same length as the tweens and not their completion, so the
    // promise does not depend on either of them finishing. The copy may already be gone by then.
    return Utils::Wait(PULSE_DURATION).Then([pulse] {
        if (pulse) {
            engine::Object::Destroy(pulse.Get());
        }
    });
}

void EstateTreasuryRewardIcon::DropParticles() { EstateTreasuryElement::DropParticles(_unlockParticles); }
