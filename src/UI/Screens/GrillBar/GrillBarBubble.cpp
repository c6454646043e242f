/*
 * Chooses what the bubble says about the selected slot and shows the matching parts. UpdateVisual
 * stores the slot index, stops any countdown and picks one of four modes, each of which sets
 * alignment, parts and text through SetParts. Index 0 stands for no selection. In timer mode each
 * tick rewrites the time, and the first tick after the cooldown runs UpdateVisual again, which
 * moves the bubble on to the reward or the missing input.
 */
#include "UI/Screens/GrillBar/GrillBarBubble.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <memory>
#include <optional>
#include <string>

namespace {

// The part to hide is the label's parent, so whatever sits beside the text goes with it. Null when
// the label or its parent is missing.
engine::GameObject* ParentOf(const engine::Handle<engine::Text>& label)
{
    engine::Text* text = label.Get();
    engine::Transform* parent = text != nullptr ? text->GetGameObject().GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void ShowBubblePart(engine::GameObject* part, bool shown)
{
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

} // namespace

void GrillBarBubble::Awake()
{
    engine::GameObject& root = GetGameObject();
    // A layout already on the object is reused, and one is added only when there is none.
    bubbleLayout = root.GetComponent<engine::VerticalLayoutGroup>();
    if (!bubbleLayout) {
        bubbleLayout = &root.AddComponent<engine::VerticalLayoutGroup>();
    }
    bubbleDesc = TrainLayout::Text(root, "bubbleDesc");
    bubbleEnergyCount = TrainLayout::Text(root, "bubbleEnergyCount");
    bubbleTimer = TrainLayout::Text(root, "bubbleTimer");
    _rewardIcon = TrainLayout::Image(root, "rewardIcon");
}

void GrillBarBubble::OnDestroy() { timer.Dispose(); }

engine::GameObject* GrillBarBubble::Timer() const { return ParentOf(bubbleTimer); }

engine::GameObject* GrillBarBubble::Energy() const { return ParentOf(bubbleEnergyCount); }

UserGrillBar* GrillBarBubble::GrillBar() { return Game::User != nullptr ? Game::User->GrillBar.get() : nullptr; }

bool GrillBarBubble::IsOnCD() const
{
    const UserGrillBar* bar = GrillBar();
    // Index 0 is ruled out before the grill bar is asked, as it names no slot.
    return bar != nullptr && index != 0 && bar->IsSlotOnCD(index);
}

void GrillBarBubble::UpdateVisual(int selectedSlotIndex)
{
    // The index must be stored before the checks below, since IsOnCD and the modes read it from
    // the member. The timer is dropped here because only timer mode needs one.
    index = selectedSlotIndex;
    timer.Dispose();
    const UserGrillBar* bar = GrillBar();
    if (index == 0 || bar == nullptr) {
        SetChooseMode();
        return;
    }
    if (IsOnCD()) {
        SetTimerMode();
        return;
    }
    const std::optional<ItemCount> asked = bar->GetInItems(index);
    // A slot that asks for nothing is treated like one whose input the user already holds.
    if (!asked || asked->EnoughInUser()) {
        SetRewardMode();
    } else {
        SetBuyResMode();
    }
}

void GrillBarBubble::SetParts(bool alignUpper, bool timerShown, bool energyShown, const char* descKey)
{
    if (engine::VerticalLayoutGroup* layout = bubbleLayout.Get()) {
        layout->SetChildAlignment(alignUpper ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
    }
    ShowBubblePart(Timer(), timerShown);
    ShowBubblePart(Energy(), energyShown);
    if (engine::Text* desc = bubbleDesc.Get()) {
        desc->SetText(Utils::Localize(descKey));
    }
}

// The text stands alone in this mode, so it is centred; the other modes align to the top to make
// room for a second part.
void GrillBarBubble::SetChooseMode() { SetParts(false, false, false, "grill_bar_bubble_choose_desc"); }

void GrillBarBubble::SetTimerMode()
{
    SetParts(true, true, false, "grill_bar_bubble_timer_desc");
    RunTimer();
}

void GrillBarBubble::WriteReward()
{
    const UserGrillBar* bar = GrillBar();
    const std::optional<ItemCount> reward = bar != nullptr ? bar->GetOutItems(index) : std::nullopt;
    if (engine::Text* energy = bubbleEnergyCount.Get()) {
        // A missing reward is written as "+0", and the icon then keeps its last picture.
        energy->SetText("+" + std::to_string(reward ? reward->Count : 0));
    }
    const std::shared_ptr<Item> item = reward ? reward->GetItem() : nullptr;
    if (engine::Image* icon = _rewardIcon.Get(); icon != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(icon, *item).Done();
    }
}

void GrillBarBubble::SetRewardMode()
{
    SetParts(true, false, true, "grill_bar_bubble_reward_desc");
    WriteReward();
}

// Shows the same parts and reward as SetRewardMode; only the description differs.
void GrillBarBubble::SetBuyResMode()
{
    SetParts(true, false, true, "grill_bar_bubble_buy_res_desc");
    WriteReward();
}

void GrillBarBubble::RunTimer()
{
    timer.Dispose();
    OnTimer();
    // The cooldown is checked again because the OnTimer call above may have found it over and
    // already switched the mode. A timer started then would tick for a mode that shows no time.
    if (engine::Application::Current() != nullptr && IsOnCD()) {
        timer = engine::FrameStreams::Interval(1, [this] { OnTimer(); });
    }
}

void GrillBarBubble::OnTimer()
{
    const UserGrillBar* bar = GrillBar();
    if (bar == nullptr) {
        return;
    }
    if (engine::Text* shown = bubbleTimer.Get()) {
        shown->SetText(TextFormatting::GetNumericTime(bar->GetSlotCooldown(index), false, true));
    }
    if (!IsOnCD()) {
        // This cannot loop back into timer mode, as that is entered only while the slot is on
        // cooldown. UpdateVisual also disposes the timer that made this call.
        UpdateVisual(index);
    }
}
