/*
 * Draws one reward cell and handles its click, working from line data shared with the window. Init
 * may be called again on the same cell with another line: it drops the old subscriptions, redraws
 * and listens anew. UpdateVisual derives the look from the small state queries and runs again when
 * the premium flag changes; UpdateImage then picks between the item icon, the entity icon and the
 * check mark. A click runs the line's own action and switches the cell to its taken look.
 */
#include "UI/Screens/Party/Pass/PartyPremiumPassElement.h"

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/TextHintBubble.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/Pass/PartyPassElementGroupData.h"
#include "User/Offers/Party/RewardItem.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

constexpr float PASS_HINT_PIVOT_Y = -0.25f;
constexpr float PASS_ENTITY_BORDER = 5;

// Gives Reward a lasting empty pointer to refer to when there is no data, as it returns by
// reference.
const std::shared_ptr<RewardItem>& NoReward()
{
    static const std::shared_ptr<RewardItem> none;
    return none;
}

} // namespace

void PartyPremiumPassElement::Init(std::shared_ptr<PartyPassElementGroupData> data, bool isPremium)
{
    groupData = std::move(data);
    isPremiumElement = isPremium;
    _subscriptions.Clear();
    UpdateVisual();
    if (groupData != nullptr) {
        engine::Handle<PartyPremiumPassElement> self(this);
        // The first value is skipped because UpdateVisual above has already drawn it.
        _subscriptions.Add(groupData->IsPremiumBuyed.SubscribeSkipFirst([self](const bool&) {
            if (self) {
                self->UpdateVisual();
            }
        }));
    }
    if (ButtonText* take = button.Get()) {
        // Drops the handler of an earlier Init, so a reused cell answers a click once.
        _click.Dispose();
        engine::Handle<PartyPremiumPassElement> self(this);
        _click = take->onClick().Subscribe([self](const engine::Unit&) {
            if (self) {
                self->OnClick();
            }
        });
        take->SetText(Utils::Localize("take_it"));
    }
}

// The line data is shared and may outlive the cell, so its flag must stop calling here.
void PartyPremiumPassElement::OnDestroy()
{
    _subscriptions.Clear();
    _click.Dispose();
}

// The reference points into groupData, so copy the pointer to keep it past the next Init.
const std::shared_ptr<RewardItem>& PartyPremiumPassElement::Reward() const
{
    if (groupData == nullptr) {
        return NoReward();
    }
    return isPremiumElement ? groupData->PremiumReward : groupData->Reward;
}

bool PartyPremiumPassElement::IsRewardTaken() const { return Reward() != nullptr && Reward()->IsTaken; }

bool PartyPremiumPassElement::IsAwailable() const { return groupData != nullptr && groupData->StarsCount >= groupData->BuoyValue; }

bool PartyPremiumPassElement::IsPremiumBuyed() const { return groupData != nullptr && groupData->IsPremiumBuyed.Value(); }

// The premium flag matters to premium cells only: with 12 stars at a buoy of 10, an untaken free
// reward can be taken at once, the premium one only when IsPremiumBuyed holds.
bool PartyPremiumPassElement::IsTakeable() const
{
    return Reward() != nullptr && IsAwailable() && !IsRewardTaken() && (IsPremiumBuyed() || !isPremiumElement);
}

void PartyPremiumPassElement::UpdateVisual()
{
    // A taken reward is passed as null, which UpdateImage draws as the check mark.
    UpdateImage(IsRewardTaken() ? nullptr : Reward());
    if (lockImg != nullptr) {
        lockImg->SetActive(isPremiumElement && !IsPremiumBuyed());
    }
    const bool takeable = IsTakeable();
    if (button.Get() != nullptr) {
        button->GetGameObject().SetActive(takeable);
    }
    if (pool != nullptr) {
        pool->SetActive(takeable);
    }
}

// Sets the button, glow and picture straight to the taken look without asking IsTaken, so they
// change at once even if the reward is marked later.
void PartyPremiumPassElement::OnRewardTake()
{
    if (button.Get() != nullptr) {
        button->GetGameObject().SetActive(false);
    }
    if (pool != nullptr) {
        pool->SetActive(false);
    }
    UpdateImage(nullptr);
}

// Checks only for a taken reward; the star and premium conditions act through the button, which
// UpdateVisual shows only while the reward is takeable.
void PartyPremiumPassElement::OnClick()
{
    if (groupData == nullptr || IsRewardTaken()) {
        return;
    }
    const auto& take = isPremiumElement ? groupData->PremiumButtonClick : groupData->ButtonClick;
    if (take) {
        take();
    }
    OnRewardTake();
}

engine::GameObject* PartyPremiumPassElement::Icon() const
{
    return itemCountView.Get() != nullptr && itemCountView->icon.Get() != nullptr ? &itemCountView->icon->GetGameObject() : nullptr;
}

engine::Text* PartyPremiumPassElement::Count() const
{
    return itemCountView.Get() != nullptr ? itemCountView->count.Get() : nullptr;
}

void PartyPremiumPassElement::UpdateImage(const std::shared_ptr<RewardItem>& reward)
{
    if (galkaImg != nullptr) {
        galkaImg->SetActive(reward == nullptr);
    }
    if (hintTarget != nullptr) {
        hintTarget->SetActive(reward != nullptr);
    }
    if (reward != nullptr) {
        // Only the first item and the first entity are shown. LoadEnt must come second: with both
        // present it hides the item icon and replaces the hint, whereas LoadImg hides the entity
        // area.
        LoadImg(reward->Items && !reward->Items->empty() ? std::optional<ItemCount>(reward->Items->front()) : std::nullopt);
        LoadEnt(reward->Entities && !reward->Entities->empty() ? std::optional<EntityCount>(reward->Entities->front())
                                                               : std::nullopt);
    } else {
        if (engine::GameObject* icon = Icon()) {
            icon->SetActive(false);
        }
        if (entityRect.Get() != nullptr) {
            entityRect->GetGameObject().SetActive(false);
        }
    }
    if (engine::Text* count = Count()) {
        count->GetGameObject().SetActive(!IsRewardTaken());
    }
}

void PartyPremiumPassElement::LoadImg(const std::optional<ItemCount>& count)
{
    engine::GameObject* icon = Icon();
    if (!count) {
        if (icon != nullptr) {
            icon->SetActive(false);
        }
        return;
    }
    if (entityRect.Get() != nullptr) {
        entityRect->GetGameObject().SetActive(false);
    }
    if (icon != nullptr) {
        icon->SetActive(true);
    }
    if (itemCountView.Get() != nullptr) {
        itemCountView->SetItemCount(count).Done();
    }
    if (const std::shared_ptr<Item> item = count->GetItem()) {
        LoadHint(item->Name(), item->GetDescNeedFor());
    }
}

// Without an entity, or an area to put it in, the item icon is left as LoadImg set it.
void PartyPremiumPassElement::LoadEnt(const std::optional<EntityCount>& count)
{
    const std::shared_ptr<Entity> entity = count ? count->Entity() : nullptr;
    if (entity == nullptr || entityRect.Get() == nullptr) {
        if (entityRect.Get() != nullptr) {
            entityRect->GetGameObject().SetActive(false);
        }
        return;
    }
    if (engine::GameObject* icon = Icon()) {
        icon->SetActive(false);
    }
    entityRect->GetGameObject().SetActive(true);
    IconPlacer::InstantiateEntityIconInsideRect(*entityRect, entity.get(), 1, PASS_ENTITY_BORDER).Done();
    if (engine::Text* text = Count()) {
        text->SetText(std::to_string(count->Count));
    }
    LoadHint(entity->Name(), entity->Description());
}

void PartyPremiumPassElement::LoadHint(std::string name, std::string desc)
{
    if (hintTarget == nullptr) {
        return;
    }
    // Replaced on each call, while the bubble is set up once; its callback reads this pair when it
    // fills a hint, so a reused cell shows the current reward's text.
    _hintData = {std::move(name), std::move(desc)};
    if (_hinted) {
        return;
    }
    _hinted = true;
    engine::Handle<PartyPremiumPassElement> self(this);
    HintBuilder::SetupOnClick<TextHintBubble>(*hintTarget,
        [self](TextHintBubble& hint) {
            if (self) {
                hint.SetData(self->_hintData);
            }
        },
        nullptr, "TextHintBubble")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, PASS_HINT_PIVOT_Y);
}
