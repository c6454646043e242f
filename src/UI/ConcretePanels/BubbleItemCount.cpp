/*
 * Drives a bubble with two visual states, active and inactive, and passes clicks and closing on to
 * its owner through events. Init zeroes the look and calls UpdateContent, which tweens scale and
 * alpha towards the values for _isActive. SetIsActiveBubble runs the same path when the state
 * flips. StopTweens comes before each new pair of tweens and before closing or destruction.
 */
#include "UI/ConcretePanels/BubbleItemCount.h"

#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

engine::GameObject& BubbleItemCount::Init(::MapObject* obj)
{
    ConcreteUiPanel::Init(obj);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->GetTransform().SetLocalScale({});
    }
    // Dropping the earlier subscription keeps a repeated Init from raising OnClickBubble twice per
    // click.
    _click.Dispose();
    if (BasicButton* button = clickImage.Get()) {
        _click = button->onClick().Subscribe([this](const engine::Unit&) { OnClickBubble.Invoke(this); });
    }
    UpdateContent();
    return GetGameObject();
}

void BubbleItemCount::SetItemCount(const std::optional<ItemCount>& value)
{
    if (itemCount) {
        itemCount->SetItemCount(value).Done([](const auto&) {}, [](const auto&) {});
    }
}

void BubbleItemCount::SetCrossedCount(const std::optional<ItemCount>& realItem)
{
    if (crossedItemCount) {
        crossedItemCount->SetItemCount(realItem).Done([](const auto&) {}, [](const auto&) {});
        crossedItemCount->GetGameObject().SetActive(_isActive && crossedItemCount->GetItem() != nullptr);
    }
}

void BubbleItemCount::SetIsActiveBubble(bool active)
{
    if (_isActive != active) {
        _isActive = active;
        UpdateContent();
    }
}

// Once: the owner forgets the bubble on its close event.
void BubbleItemCount::Close()
{
    // The guard also covers a Close arriving after OnDestroy, which sets _isDestroyed first.
    if (_isDestroyed || IsClosing()) {
        return;
    }
    StopTweens();
    OnCloseBubble.Invoke(this);
    ConcreteUiPanel::Close();
}

void BubbleItemCount::OnDestroy()
{
    _isDestroyed = true;
    StopTweens();
    _click.Dispose();
    ConcreteUiPanel::OnDestroy();
}

void BubbleItemCount::UpdateContent()
{
    // Old tweens must stop first, or two would write the same scale and alpha. Becoming active
    // from rest moves scale 0.8 to 0.95 and alpha 0.6 to 1 in 0.2 seconds.
    StopTweens();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        engine::Transform* transform = &group->GetTransform();
        const float scale = _isActive ? ACTIVE_SCALE : INACTIVE_SCALE;
        _sizeScale = engine::Tween::To([transform] { return transform->LocalScale(); },
            [transform](engine::Vector3 value) { transform->SetLocalScale(value); }, engine::Vector3{scale, scale, scale},
            UPDATE_ANIMATION_TIME);
        _alphaScale = engine::Tween::To([group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); },
            _isActive ? 1.0f : INACTIVE_ALPHA, UPDATE_ANIMATION_TIME);
        // The tween lambdas hold raw pointers, so the tweens are tied to the life of the group's
        // object.
        _sizeScale.SetLink(group->GetGameObject().LifeToken());
        _alphaScale.SetLink(group->GetGameObject().LifeToken());
    }
    if (crossedItemCount) {
        crossedItemCount->GetGameObject().SetActive(_isActive && crossedItemCount->GetItem() != nullptr);
    }
    if (engine::Canvas* canvas = GetCanvas()) {
        canvas->SetSortingOrder(_isActive ? ACTIVE_SORTING_ORDER : INACTIVE_SORTING_ORDER);
    }
}

void BubbleItemCount::StopTweens()
{
    _sizeScale.Kill();
    _alphaScale.Kill();
}
