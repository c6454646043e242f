/*
 * Draws one day of the marathon calendar. Bind finds the slot's nodes, then Init compares the
 * slot's day with the screen's current day and shows the matching nodes. Only today's slot goes
 * further: it forwards taps to the screen and starts a pulse that Scale keeps going by calling
 * itself after each step.
 */
#include "UI/Screens/DailyReward/DailyRewardSlotView.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/DailyReward/DailyRewardScreen.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float PRIZE_SCALE = 1.1f;
constexpr float PRIZE_PULSE_TIME = 0.5f;

// Both callbacks test the handle, so a tween that outlives its node reads a zero vector and writes
// nothing. The z scale is always 1.
engine::Tween SlotScaleTween(const engine::Handle<engine::GameObject>& target, float scale, float time)
{
    return engine::Tween::To([target] { return target ? target->GetTransform().LocalScale() : engine::Vector3{}; },
        [target](engine::Vector3 value) {
            if (target) {
                target->GetTransform().SetLocalScale(value);
            }
        },
        engine::Vector3{scale, scale, 1}, time);
}

// Returns null for a node the slot lacks; ShowSlotNode then skips it, so a layout may leave parts
// out.
engine::GameObject* SlotNode(engine::GameObject& root, const char* name)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(root, name);
    return rect != nullptr ? &rect->GetGameObject() : nullptr;
}

void ShowSlotNode(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

void DailyRewardSlotView::Bind()
{
    engine::GameObject& root = GetGameObject();
    doneMark = SlotNode(root, "doneMark");
    prizeBack = SlotNode(root, "prizeBack");
    notDoneText = Utils::GetChildComponentByName<engine::Text>(root, "notDoneText");
    prize = SlotNode(root, "prize");
    finalBack = SlotNode(root, "finalBack");
    finalBackZh = SlotNode(root, "finalBackZh");
    chestFinal = SlotNode(root, "chestFinal");
    if (engine::GameObject* button = SlotNode(root, "btn")) {
        btn = &button->AddComponent<BasicButton>();
    }
}

// Needs Bind first and a screen whose marathon is already set. With today 3, day 2 shows the tick,
// day 3 the prize, day 5 its label and day 8 the chest. When day 8 is itself today, the prize
// replaces the chest and its background.
void DailyRewardSlotView::Init(DailyRewardScreen& screen, int day)
{
    const int today = screen.CurDay();
    const bool last = day == DailyRewardScreen::MAX_DAYS;
    if (notDoneText) {
        notDoneText->SetText(Game::Localize("marathon_day", {std::to_string(day)}));
        notDoneText->GetGameObject().SetActive(!last && day > today);
    }
    ShowSlotNode(doneMark, day < today);
    ShowSlotNode(prize, day == today);
    ShowSlotNode(prizeBack, day == today);
    ShowSlotNode(chestFinal, last && day != today);
    // The two backgrounds exclude each other by locale, so the last day shows one of them at most.
    ShowSlotNode(finalBack, last && day != today && !GameLocalization::IsLocaleZH());
    ShowSlotNode(finalBackZh, last && day != today && GameLocalization::IsLocaleZH());
    // Past and future slots stop here and so get neither a tap handler nor an animation.
    if (day != today) {
        return;
    }
    if (btn) {
        engine::Handle<DailyRewardScreen> owner(&screen);
        btn->onClick().Subscribe([owner](engine::Unit) {
            if (owner) {
                owner->ClickBtn();
            }
        });
    }
    if (prizeBack) {
        // The background grows to 1.1 once and stays there; only the prize itself pulses.
        _prizeBackTween = SlotScaleTween(prizeBack, PRIZE_SCALE, PRIZE_PULSE_TIME);
        _prizeBackTween.SetLink(LifeToken());
    }
    Scale(PRIZE_SCALE, 1, PRIZE_PULSE_TIME);
}

// Each call animates towards s1 and schedules the next call with the two scales swapped. From
// (1.1, 1, 0.5) the prize grows for half a second, then (1, 1.1, 0.5) shrinks it again, giving one
// full pulse per second.
void DailyRewardSlotView::Scale(float s1, float s2, float time)
{
    if (!prize) {
        return;
    }
    tween = SlotScaleTween(prize, s1, time);
    // Tied to the component's life, as is the delayed step below, whose callback uses the bare
    // this pointer.
    tween.SetLink(LifeToken());
    delayed = engine::Sequence::Create().AppendInterval(time).AppendCallback([this, s1, s2, time] { Scale(s2, s1, time); });
    delayed.SetUnscaled().SetLink(LifeToken());
}

void DailyRewardSlotView::OnDestroy()
{
    tween.Kill();
    // Stops the repeating chain; otherwise the pending callback could call Scale on a destroyed
    // slot.
    delayed.Kill();
    _prizeBackTween.Kill();
}
