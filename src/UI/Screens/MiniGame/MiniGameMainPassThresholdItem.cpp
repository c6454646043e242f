/*
 * Runs one threshold of the mini-game pass: a score with a free and a premium chest. Init stores
 * the threshold and the caller's handlers, then Draw fills the chests and wires their buttons.
 * After that OnUpdate and the click methods choose between two paths for each chest: Check* marks
 * a reward as ready to take through OpenChest, and Take* marks it as taken through CloseChest. The
 * click methods play the taken state only after the caller's handler has agreed. A count of -1
 * stands for the room's current score throughout.
 */
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HeaderTextHint.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Utils/TweenUtils.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

constexpr int PASS_ENTITY_HINT_WIDTH = 450;

// Fading needs a canvas group, so one is added to a view that has none.
engine::CanvasGroup& PassGroupOf(engine::GameObject& view)
{
    engine::CanvasGroup* group = view.GetComponent<engine::CanvasGroup>();
    return group != nullptr ? *group : view.AddComponent<engine::CanvasGroup>();
}

// Shown or hidden at once, or faded; an instant show undoes an earlier fade-out's alpha.
void PassFade(engine::GameObject* view, bool shown, bool instant)
{
    if (view == nullptr) {
        return;
    }
    if (!instant) {
        Utils::FadeAndDisable(*view, shown, MiniGameMainPassThresholdItem::FADE_TIME);
        return;
    }
    view->SetActive(shown);
    if (engine::CanvasGroup* group = view->GetComponent<engine::CanvasGroup>(); group != nullptr && shown) {
        group->SetAlpha(1);
    }
}

// Gives null for an empty handle, which PassFade and the callers here accept as a part that isn't
// there.
template <class C>
engine::GameObject* PassViewOf(const engine::Handle<C>& part)
{
    C* live = part.Get();
    return live != nullptr ? &live->GetGameObject() : nullptr;
}

// DrawChest hides a chest that has no reward, and the Check and Take methods use this test to
// leave such a chest alone.
bool PassShown(const MiniGamePassChest& chest) { return chest.GetGameObject().ActiveSelf(); }

} // namespace

void MiniGameMainPassThresholdItem::Init(int id, std::shared_ptr<MiniGameThreshold> threshold, ChestHandler premiumClick,
    ChestHandler takeFree, ChestHandler takePremium, OpenPanelAction openPanel)
{
    _id = id;
    miniGameThreshold = std::move(threshold);
    onPremiumClick = std::move(premiumClick);
    onTakeFree = std::move(takeFree);
    onTakePremium = std::move(takePremium);
    onOpenPanel = std::move(openPanel);
    Draw();
}

void MiniGameMainPassThresholdItem::Draw()
{
    if (miniGameThreshold == nullptr) {
        return;
    }
    if (engine::Text* score = scoreText.Get()) {
        score->SetText(std::to_string(miniGameThreshold->NeedScore));
    }
    // Draw can run again, for example through another Init; without this, one press would then
    // call the handler twice.
    _clicks.Clear();
    if (MiniGamePassChest* chest = freeChest.Get()) {
        DrawChest(*chest, miniGameThreshold->FreeItems, miniGameThreshold->FreeEntity);
        WireChest(*chest, [this] { OnFreeChestClick(); });
    }
    if (MiniGamePassChest* chest = premiumChest.Get()) {
        DrawChest(*chest, miniGameThreshold->PremiumItems, miniGameThreshold->PremiumEntity);
        WireChest(*chest, [this] { OnPremiumChestClick(); });
    }
    // The mark starts hidden and is brought back by ShowMark once a chest opens or closes.
    if (engine::GameObject* mark = activeImage.Get()) {
        mark->SetActive(false);
    }
}

// Fills a chest with its reward. Items come before the entity, and only the first item of the list
// is shown, so a chest with two items and an entity displays the first item alone. The hints
// capture shared pointers, which keep the item or entity alive for as long as the hint can be
// asked for.
void MiniGameMainPassThresholdItem::DrawChest(
    MiniGamePassChest& chest, const std::vector<ItemCount>& items, const std::shared_ptr<Entity>& entity)
{
    if (ButtonText* take = chest.takeButton.Get()) {
        take->GetGameObject().SetActive(false);
        take->SetText(Utils::Localize("take_it"));
    }
    // With neither items nor an entity the chest is hidden. This return also guarantees that the
    // entity is not null in the else branch below.
    if (items.empty() && entity == nullptr) {
        chest.GetGameObject().SetActive(false);
        return;
    }
    chest.GetGameObject().SetActive(true);
    ItemCountView* view = chest.itemCount.Get();
    std::string name;
    if (!items.empty()) {
        const std::shared_ptr<Item> item = items.front().GetItem();
        name = item != nullptr ? item->Name() : std::string{};
        if (view != nullptr) {
            view->SetItemCount(items.front());
            HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
                view->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); });
        }
    } else {
        name = entity->Name();
        if (view != nullptr) {
            // An entity has no amount, so the count label is hidden.
            if (engine::Text* count = view->count.Get()) {
                count->GetGameObject().SetActive(false);
            }
            if (engine::Image* icon = view->icon.Get()) {
                IconPlacer::InstantiateEntityIconInsideRect(engine::RectTransform::Ensure(icon->GetGameObject()), entity.get(), 1, 5)
                    .Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
            HintBuilder::SetupOnMouseEnterOrDownHint<HeaderTextHint>(view->GetGameObject(), [entity](HeaderTextHint& hint) {
                hint.SetData(HeaderTextHintData(entity->Name(), entity->Description(), PASS_ENTITY_HINT_WIDTH));
            });
        }
    }
    if (engine::Text* text = chest.itemName.Get()) {
        text->SetText(name);
    }
}

// The chest itself and its take button do the same thing, so both subscriptions share one copy of
// the handler. The cast gives the two pointers the common type that the braced list needs.
void MiniGameMainPassThresholdItem::WireChest(MiniGamePassChest& chest, std::function<void()> onClick)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(onClick));
    for (BasicButton* button : {chest.button.Get(), static_cast<BasicButton*>(chest.takeButton.Get())}) {
        if (button != nullptr) {
            _clicks.Add(button->onClick().Subscribe([shared](const engine::Unit&) { (*shared)(); }));
        }
    }
}

// A premium press has two outcomes. If the reward is still unopened and its score is reached, the
// take handler decides, and the chest closes only when it returns true. In every other case, such
// as a score not yet reached, the press goes to the general premium handler.
void MiniGameMainPassThresholdItem::OnPremiumChestClick()
{
    if (miniGameThreshold == nullptr) {
        return;
    }
    if (miniGameThreshold->NeedToPremiumOpen() && Reached(-1)) {
        if (onTakePremium && onTakePremium(*this)) {
            TakePremium(-1, true, false);
        }
        // A refused take ends here as well and does not fall through to the general handler.
        return;
    }
    if (onPremiumClick) {
        onPremiumClick(*this);
    }
}

// Unlike the premium chest, a free chest ignores a press when it is already opened or its score
// isn't reached.
void MiniGameMainPassThresholdItem::OnFreeChestClick()
{
    if (miniGameThreshold == nullptr || !miniGameThreshold->NeedToFreeOpen() || !Reached(-1)) {
        return;
    }
    if (onTakeFree && onTakeFree(*this)) {
        TakeFree(-1, true, false);
    }
}

// Brings both chests in line with a score. The path is chosen by the room's real score, while
// count is what the chosen method tests as reached, so a caller can pass a different value from
// the real one. For a need of 100 and a real score of 120, a chest that no longer needs opening
// takes the Take path; at a real score of 80 it takes the Check path.
void MiniGameMainPassThresholdItem::OnUpdate(int count, bool instant)
{
    if (miniGameThreshold == nullptr) {
        return;
    }
    const bool below = CurrentScore() < miniGameThreshold->NeedScore;
    if (miniGameThreshold->NeedToPremiumOpen() || below) {
        CheckPremium(count, instant);
    } else {
        TakePremium(count, false, instant);
    }
    if (miniGameThreshold->NeedToFreeOpen() || below) {
        CheckFree(count, instant);
    } else {
        TakeFree(count, false, instant);
    }
}

void MiniGameMainPassThresholdItem::OnUpdateByPos()
{
    CheckFree(-1, false);
    CheckPremium(-1, false);
}

void MiniGameMainPassThresholdItem::CheckFree(int count, bool instant)
{
    MiniGamePassChest* chest = freeChest.Get();
    if (chest == nullptr || !PassShown(*chest)) {
        return;
    }
    const bool reached = Reached(count);
    if (reached) {
        OpenChest(*chest, instant);
    }
    PassFade(chest->glow.Get(), reached, instant);
}

// Reaching the score is enough for the glow, but the chest opens only if the premium pass is
// bought as well. A player without it therefore sees a glowing chest with no take button faded in.
void MiniGameMainPassThresholdItem::CheckPremium(int count, bool instant)
{
    MiniGamePassChest* chest = premiumChest.Get();
    if (chest == nullptr || !PassShown(*chest)) {
        return;
    }
    const bool reached = Reached(count);
    if (reached && IsPremiumBought()) {
        OpenChest(*chest, instant);
    }
    PassFade(chest->glow.Get(), reached, instant);
}

void MiniGameMainPassThresholdItem::TakeFree(int count, bool byPos, bool instant)
{
    MiniGamePassChest* chest = freeChest.Get();
    if (chest == nullptr || !PassShown(*chest) || miniGameThreshold == nullptr) {
        return;
    }
    const bool reached = Reached(count);
    if (reached) {
        CloseChest(*chest, miniGameThreshold->FreeItems, miniGameThreshold->FreeEntity, byPos, instant);
    }
    PassFade(chest->glow.Get(), !reached, instant);
}

// Like TakeFree, but gated by the purchase: without the pass the method returns before CloseChest,
// so no tick appears on the premium chest.
void MiniGameMainPassThresholdItem::TakePremium(int count, bool byPos, bool instant)
{
    MiniGamePassChest* chest = premiumChest.Get();
    if (chest == nullptr || !PassShown(*chest) || miniGameThreshold == nullptr) {
        return;
    }
    const bool reached = Reached(count);
    if (!IsPremiumBought()) {
        // The glow invites the purchase.
        PassFade(chest->glow.Get(), reached, instant);
        return;
    }
    if (reached) {
        CloseChest(*chest, miniGameThreshold->PremiumItems, miniGameThreshold->PremiumEntity, byPos, instant);
    }
    PassFade(chest->glow.Get(), !reached, instant);
}

// Safe to repeat on every update: the mark, the pulse and the take button are each started only if
// they are not already on, so a running fade or pulse isn't restarted.
void MiniGameMainPassThresholdItem::OpenChest(MiniGamePassChest& chest, bool instant)
{
    PassFade(chest.descPanel.Get(), false, instant);
    ShowMark(instant);
    if (engine::GameObject* view = PassViewOf(chest.itemCount)) {
        StartPulse(*view);
    }
    engine::GameObject* take = PassViewOf(chest.takeButton);
    if (take != nullptr && !take->ActiveSelf()) {
        PassFade(take, true, instant);
    }
}

void MiniGameMainPassThresholdItem::CloseChest(MiniGamePassChest& chest, const std::vector<ItemCount>& items,
    const std::shared_ptr<Entity>& entity, bool byPos, bool instant)
{
    PassFade(chest.descPanel.Get(), false, instant);
    ShowMark(instant);
    // The result isn't awaited; the take button below fades out alongside the tick.
    AnimateTickInPanel(chest, items, entity, byPos, instant).Done();
    engine::GameObject* take = PassViewOf(chest.takeButton);
    if (take != nullptr && take->ActiveSelf()) {
        PassFade(take, false, instant);
    }
}

// Replaces the reward view with a tick. The returned promise resolves once the animations finish,
// or at once when there is nothing to animate.
engine::Promise<void> MiniGameMainPassThresholdItem::AnimateTickInPanel(MiniGamePassChest& chest,
    const std::vector<ItemCount>& items, const std::shared_ptr<Entity>& entity, bool byPos, bool instant)
{
    engine::GameObject* view = PassViewOf(chest.itemCount);
    if (view != nullptr) {
        StopPulse(*view);
    }
    engine::GameObject* tick = chest.tickImage.Get();
    // An active tick doubles as the sign that this chest was already closed, so later updates
    // don't replay the animation. The pulse is stopped before this test, so it ends even when the
    // tick is already there.
    if (!PassShown(chest) || tick == nullptr || tick->ActiveSelf()) {
        return engine::Promise<void>::Resolved();
    }
    if (byPos) {
        if (onOpenPanel) {
            // The items pointer refers to the threshold's own list and is null for an entity
            // reward, so a handler that keeps it depends on the threshold staying alive.
            onOpenPanel(view, items.empty() ? nullptr : &items, entity);
        }
    } else if (view != nullptr) {
        Utils::DOFade(engine::RectTransform::Ensure(*view), 0, instant ? 0 : FADE_TIME);
    }
    // Activated before the animation starts, so another call in the meantime already meets the
    // test above.
    tick->SetActive(true);
    engine::CanvasGroup& tickGroup = PassGroupOf(*tick);
    // Sets directly what the animation would end on: the tick opaque at normal scale and the
    // reward view transparent.
    if (instant) {
        tickGroup.SetAlpha(1);
        tick->GetTransform().SetLocalScale({1, 1, 1});
        if (view != nullptr) {
            PassGroupOf(*view).SetAlpha(0);
        }
        return engine::Promise<void>::Resolved();
    }
    // The tick shrinks from double to normal size as it appears.
    std::vector<engine::Promise<void>> steps{
        Utils::ToPromise(TweenUtils::AddAppearAnimation(tickGroup, engine::Vector3{2, 2, 2}, engine::Vector3{1, 1, 1}, TICK_TIME))};
    if (view != nullptr) {
        steps.push_back(Utils::ToPromise(TweenUtils::GetScaleFadeAnim(PassGroupOf(*view), 0, TICK_TIME)));
    }
    return engine::Promise<void>::All(steps);
}

// An entry can remain after its tween has ended, so finding the view in the map is not enough.
bool MiniGameMainPassThresholdItem::IsPulsing(const engine::GameObject& view) const
{
    const auto found = _blinkTweens.find(&view);
    return found != _blinkTweens.end() && found->second.IsActive();
}

// Any negative count means the current score: with a score of 120, Reached(-1) asks about 120,
// while Reached(0) really asks about 0. Without a threshold nothing is reached.
bool MiniGameMainPassThresholdItem::Reached(int count) const
{
    return miniGameThreshold != nullptr && miniGameThreshold->CanOpenThresholdByCount(count < 0 ? CurrentScore() : count);
}

// A missing threshold, room or threshold list counts as not bought.
bool MiniGameMainPassThresholdItem::IsPremiumBought() const
{
    const CurrentMiniGame* room = miniGameThreshold != nullptr ? miniGameThreshold->CurrentMiniGame : nullptr;
    return room != nullptr && room->Thresholds != nullptr && room->Thresholds->IsPremiumBought;
}

int MiniGameMainPassThresholdItem::CurrentScore() const
{
    const CurrentMiniGame* room = miniGameThreshold != nullptr ? miniGameThreshold->CurrentMiniGame : nullptr;
    return room != nullptr ? room->Score() : 0;
}

void MiniGameMainPassThresholdItem::ShowMark(bool instant)
{
    engine::GameObject* mark = activeImage.Get();
    if (mark != nullptr && !mark->ActiveSelf()) {
        PassFade(mark, true, instant);
    }
}

// The tween is stored under the view's address so that StopPulse can find it. Without the test,
// each update of an open chest would start another scale animation on the same view.
void MiniGameMainPassThresholdItem::StartPulse(engine::GameObject& view)
{
    if (IsPulsing(view)) {
        return;
    }
    _blinkTweens[&view] = Utils::StartScaleAnimation(view.GetTransform(), 0.9f, 1.0f, 0.5f);
}

void MiniGameMainPassThresholdItem::StopPulse(engine::GameObject& view)
{
    const auto found = _blinkTweens.find(&view);
    if (found == _blinkTweens.end()) {
        return;
    }
    // Killed before the entry is erased, because the map is where this class keeps its hold on the
    // tween.
    found->second.Kill();
    _blinkTweens.erase(found);
}

// The pulses act on the views and the click handlers capture this object, so both are ended here
// and can't run on after it.
void MiniGameMainPassThresholdItem::OnDestroy()
{
    for (auto& [view, pulse] : _blinkTweens) {
        pulse.Kill();
    }
    _blinkTweens.clear();
    _clicks.Clear();
}
