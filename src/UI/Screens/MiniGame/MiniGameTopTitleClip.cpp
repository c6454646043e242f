/*
 * Fills one title row of a mini-game's reward list with the prizes for a place, and moves that row
 * vertically. Init walks the reward's items and then its entity, taking a slot for each from
 * EntryView, and hides the slots left over. DrawItem and DrawEntity fill a slot and attach its
 * hint: a reward box opens its contents on a click, while other entries explain themselves on
 * hover or press. UpdatePosition and KillTween share a single running tween.
 */
#include "UI/Screens/MiniGame/MiniGameTopTitleClip.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HeaderTextHintData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float ENTITY_HINT_WIDTH = 450;

// Entity slots make the icon transparent instead of inactive, because the entity's own icon is
// placed inside that same rectangle. Item slots set it back to 1.
void SetIconAlpha(engine::Image* image, float alpha)
{
    if (image != nullptr) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

// Half the icon's height, in whole units.
float BoxHintLift(const ItemCountView& view)
{
    // The cast drops the fraction: a height of 75 gives 37, not 37.5. A missing icon or rectangle
    // gives 0.
    const engine::Image* icon = view.icon.Get();
    const auto* rect = icon != nullptr ? icon->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    return rect != nullptr ? static_cast<float>(static_cast<int>(rect->LocalRect().height / 2)) : 0.0f;
}

} // namespace

// The value lies just below the place number, so place 3 gives 2.9; with no reward it is -0.1.
float MiniGameTopTitleClip::Position() const { return _reward != nullptr ? static_cast<float>(_reward->Place) - 0.1f : -0.1f; }

void MiniGameTopTitleClip::Init(std::shared_ptr<MiniGameTopReward> reward)
{
    _reward = std::move(reward);
    // A null reward is stored but leaves the texts and slots as they were.
    if (_reward == nullptr) {
        return;
    }
    if (engine::Text* title = titleText.Get()) {
        title->SetText(_reward->Title());
    }
    if (engine::Text* prize = rewardText.Get()) {
        prize->SetText(Utils::Localize("prize"));
    }
    _entries.clear();
    // Here index counts slots while i counts the reward's items. With two items drawn and an
    // entity, the slots are 0, 1 and 2, and hiding starts at 3.
    std::size_t index = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(MAX_ITEMS) && i < _reward->Items.size(); ++i) {
        if (engine::GameObject* view = EntryView(index++)) {
            DrawItem(*view, i);
        }
    }
    if (_reward->Entity != nullptr) {
        if (engine::GameObject* view = EntryView(index++)) {
            DrawEntity(*view);
        }
    }
    HideSlotsFrom(index);
}

// Slots the layout holds beyond this reward's entries would show as empty boxes.
void MiniGameTopTitleClip::HideSlotsFrom(std::size_t index)
{
    if (engine::GameObject* container = itemsContainer.Get()) {
        for (std::size_t i = index; i < container->ChildCount(); ++i) {
            container->GetChild(i).SetActive(false);
        }
    }
}

engine::GameObject* MiniGameTopTitleClip::EntryView(std::size_t index)
{
    engine::GameObject* container = itemsContainer.Get();
    // Null means there is no container, or that its children are used up and there is no template
    // to copy.
    if (container == nullptr || (index >= container->ChildCount() && !itemTemplate)) {
        return nullptr;
    }
    engine::GameObject* view = index < container->ChildCount() ? &container->GetChild(index) : &itemTemplate->Instantiate(container);
    // A reused slot may have been hidden by an earlier Init, so it is switched on again.
    view->SetActive(true);
    _entries.emplace_back(view);
    return view;
}

void MiniGameTopTitleClip::DrawEntity(engine::GameObject& view)
{
    auto* counter = view.GetComponent<ItemCountView>();
    engine::Image* icon = counter != nullptr ? counter->icon.Get() : nullptr;
    SetIconAlpha(icon, 0);
    // An entity is shown without a number, so the slot's counter is hidden.
    if (counter != nullptr && counter->count) {
        counter->count->GetGameObject().SetActive(false);
    }
    // The hint callback captures this copy, so it does not reach back into the clip for the
    // entity.
    const auto entity = _reward->Entity;
    // The icon's rectangle is preferred; a slot without one takes the entity across its whole
    // area.
    engine::RectTransform& place = icon != nullptr ? engine::RectTransform::Ensure(icon->GetGameObject())
                                                   : engine::RectTransform::Ensure(view);
    IconPlacer::InstantiateEntityIconInsideRect(place, entity.get(), 1, 5).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view,
        [entity](HeaderTextHint& hint) {
            hint.SetData(HeaderTextHintData(entity->Name(), entity->Description(), static_cast<int>(ENTITY_HINT_WIDTH)));
        },
        nullptr, "HeaderTextHint")
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void MiniGameTopTitleClip::DrawItem(engine::GameObject& view, std::size_t index)
{
    auto* counter = view.GetComponent<ItemCountView>();
    if (counter == nullptr) {
        return;
    }
    SetIconAlpha(counter->icon.Get(), 1);
    const ItemCount& entry = _reward->Items[index];
    const auto item = entry.GetItem();
    const bool isBox = Items::IsSubmarineRewardBox(item.get());
    // SetItemCount may finish after the clip or the view has gone, so its handler checks both
    // handles before it touches the count. A box has its number hidden only at that point.
    const engine::Handle<MiniGameTopTitleClip> self(this);
    const engine::Handle<ItemCountView> shown(counter);
    counter->SetItemCount(entry).Done([self, shown, isBox](const auto&) {
        ItemCountView* live = shown.Get();
        if (isBox && self.Get() != nullptr && live != nullptr && live->count) {
            live->count->GetGameObject().SetActive(false);
        }
    },
        [](const std::exception_ptr&) {});
    if (isBox) {
        if (engine::Image* icon = counter->icon.Get()) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(icon->GetGameObject());
            // The box icon grows by 20 each way, so 100 by 100 becomes 120 by 120, and its centre
            // moves 5 to the right. This comes before BoxHintLift, which measures the icon.
            rect.SetOffsetMax(rect.OffsetMax() + engine::Vector2{15, 10});
            rect.SetOffsetMin(rect.OffsetMin() + engine::Vector2{-5, -10});
        }
        // The click handler holds its own pointer to the reward, so the box's contents stay
        // available to the hint even if the clip is given another reward.
        const auto reward = _reward;
        HintBuilder::SetupOnClick<HintMiniGameBox>(view,
            [reward](HintMiniGameBox& hint) { hint.SetData(HintMiniGameBoxData(reward->BoxItems, reward->BoxEntity)); },
            nullptr, "HintMiniGameBox")
            .SetPosition(DisplayPosition::TransformGlobal)
            .SetDisplayPivot(0.5f, 0)
            .SetStaticOffset(0, BoxHintLift(*counter));
        // Leaving here keeps the item hint below off boxes.
        return;
    }
    HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
        view, [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint")
        .SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight);
}

void MiniGameTopTitleClip::UpdatePosition(float y, float time)
{
    // The previous move is stopped first, so two tweens never pull the row to different heights.
    KillTween();
    _moveTween = MoveAnchoredY(GetGameObject(), y, time);
}

void MiniGameTopTitleClip::KillTween() { _moveTween.Kill(); }
