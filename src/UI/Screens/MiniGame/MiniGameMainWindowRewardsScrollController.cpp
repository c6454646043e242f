/*
 * Lays out a mini-game's thresholds as a horizontal strip and grows a progress bar along it from
 * the score last animated to the current one. Init binds the nodes and draws the strip at the old
 * score; the catch-up then starts once the object is both drawn and active. wasScoreCount links
 * the two phases: drawing reads it, and OnScoreUpdate moves it forward before animating. Chest
 * clicks arrive through handlers given to each item, pass the game's own check and end in a claim.
 * The methods that throw at the end must be overridden, since drawing a strip with thresholds
 * already calls one of them.
 */
#include "UI/Screens/MiniGame/MiniGameMainWindowRewardsScrollController.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameMainPassThresholdItem.h"
#include "UI/Screens/MiniGame/MiniGamePassChest.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Fills a new chest component from the child nodes of one chest, then points the item's handle at
// it.
void PassBindChest(engine::GameObject& node, engine::Handle<MiniGamePassChest>& field)
{
    auto& chest = node.AddComponent<MiniGamePassChest>();
    chest.descPanel = TrainLayout::Node(node, "descPanel");
    chest.itemName = TrainLayout::Text(node, "itemName");
    chest.tickImage = TrainLayout::Node(node, "tickImage");
    chest.itemCount = TrainLayout::Cell(node, "itemCount");
    chest.takeButton = TrainLayout::TextButton(node, "takeButton");
    chest.button = TrainLayout::PlainButton(node, "button");
    chest.glow = TrainLayout::Node(node, "glow");
    field = &chest;
}

// A threshold item's fields from its template's nodes, named after them.
void PassBindItem(engine::GameObject& root)
{
    auto& item = root.AddComponent<MiniGameMainPassThresholdItem>();
    item.activeImage = TrainLayout::Node(root, "activeImage");
    item.scoreText = TrainLayout::Text(root, "scoreText");
    // An item template may lack either chest; its handle then stays empty.
    if (engine::GameObject* chest = TrainLayout::Node(root, "freeChest")) {
        PassBindChest(*chest, item.freeChest);
    }
    if (engine::GameObject* chest = TrainLayout::Node(root, "premiumChest")) {
        PassBindChest(*chest, item.premiumChest);
    }
}

engine::RectTransform* PassRectOf(const engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = TrainLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

// A missing rect counts as zero width, so the bar and scroll arithmetic needs no null checks of
// its own.
float PassWidth(const engine::RectTransform* rect) { return rect != nullptr ? rect->SizeDelta().x : 0; }

void PassSetWidth(engine::RectTransform* rect, float width)
{
    if (rect != nullptr) {
        rect->SetSizeDelta({width, rect->SizeDelta().y});
    }
}

// Time to scroll to offset x at SCROLL_SPEED, capped at 1. Offsets are positive while the
// content's own position is negative, so their sum is the distance left: for x = 500 and content
// at -200 that is 300.
float PassScrollTime(float x, const engine::RectTransform* content)
{
    const float at = content != nullptr ? content->AnchoredPosition().x : 0;
    return std::min(1.0f, std::abs(x + at) / MiniGameMainWindowRewardsScrollController::SCROLL_SPEED);
}

// Returns the exception instead of throwing it, so a caller's own throw ends its body and no dummy
// return value is needed.
std::logic_error NeedOverride() { return std::logic_error("need override"); }

} // namespace

// --- Building the strip

void MiniGameMainWindowRewardsScrollController::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    // The scrollContainer check keeps a repeated Init from adding a second mask and scroll rect to
    // the same node. The rects below are looked up again each time.
    if (engine::GameObject* view = TrainLayout::Node(root, "scrollContainer"); view != nullptr && !scrollContainer) {
        view->AddComponent<engine::RectMask2D>();
        auto& scroll = view->AddComponent<engine::ScrollRect>();
        scroll.SetHorizontal(true);
        scroll.SetVertical(false);
        scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
        scroll.SetViewport(&engine::RectTransform::Ensure(*view));
        scrollContainer = &scroll;
    }
    thresholdsContainer = PassRectOf(root, "thresholdsContainer");
    progressContainer = PassRectOf(root, "progressContainer");
    progressBar = PassRectOf(root, "progressBar");
    // Must follow the lookup of thresholdsContainer, which is the content the scroll rect moves.
    if (engine::ScrollRect* scroll = scrollContainer.Get()) {
        scroll->SetContent(thresholdsContainer.Get());
    }
}

// The order matters: the layout gives the bar's offset, and Draw needs the threshold count, that
// offset and the starting score. Without a game the count and the score are 0.
void MiniGameMainWindowRewardsScrollController::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    BindLayout();
    _currentMiniGame = std::move(currentMiniGame);
    _miniGameThresholds = _currentMiniGame != nullptr ? _currentMiniGame->Thresholds : nullptr;
    _thresholdsCount = _miniGameThresholds != nullptr ? static_cast<int>(_miniGameThresholds->All.size()) : 0;
    _rewardOffsetX = progressContainer ? progressContainer->AnchoredPosition().x : 0;
    // The strip starts at the score the player last saw animated, so that the catch-up has a
    // distance to cover. A negative stored value starts from 0.
    wasScoreCount = _currentMiniGame != nullptr ? std::max(0, _currentMiniGame->wasLastAnimScore()) : 0;
    Draw(true);
    // OnEnable does nothing before the first draw, so an object that is already active needs its
    // catch-up started here. An inactive one gets it from OnEnable later.
    if (GetGameObject().ActiveInHierarchy()) {
        OnShown();
    }
}

// Prefers an item already lying under the content and loads the template only when there is none.
// Returns null without a content node or a template.
MiniGameMainPassThresholdItem* MiniGameMainWindowRewardsScrollController::TemplateItem()
{
    engine::RectTransform* content = thresholdsContainer.Get();
    if (content == nullptr) {
        return nullptr;
    }
    for (engine::GameObject* child : content->GetGameObject().Children()) {
        if (auto* item = child->GetComponent<ThresholdItem>()) {
            return item;
        }
    }
    const std::optional<engine::Template> view = WindowTemplates::Load(ITEM_TEMPLATE_PATH, &PassBindItem);
    return view ? view->Instantiate(&content->GetGameObject()).GetComponent<ThresholdItem>() : nullptr;
}

void MiniGameMainWindowRewardsScrollController::Draw(bool instant)
{
    ThresholdItem* first = TemplateItem();
    engine::RectTransform* content = thresholdsContainer.Get();
    if (first == nullptr || content == nullptr) {
        GameLogger::warning("[MiniGameMainWindowRewardsScrollController] The strip has no item template");
        return;
    }
    // The first item sets the geometry for the whole strip: its position is the origin, and its
    // width plus the spacing is the step.
    const engine::RectTransform& firstRect = engine::RectTransform::Ensure(first->GetGameObject());
    const engine::Vector2 p = firstRect.AnchoredPosition();
    const float step = firstRect.SizeDelta().x + ITEMS_SPACING;
    // With no thresholds the first item has nothing to show and is hidden.
    first->GetGameObject().SetActive(_thresholdsCount > 0);
    const std::optional<engine::Template> view =
        _thresholdsCount > 1 ? WindowTemplates::Load(ITEM_TEMPLATE_PATH, &PassBindItem) : std::nullopt;
    thresholdItems.clear();
    for (int i = 0; i < _thresholdsCount; ++i) {
        // The first item serves as threshold 1, so clones are made only from the second on, which
        // is why the template is loaded only for counts above 1.
        ThresholdItem* item = i == 0 ? first
            : view ? view->Instantiate(&content->GetGameObject()).GetComponent<ThresholdItem>() : nullptr;
        // Threshold ids run from 1 while the index runs from 0.
        const auto threshold = _miniGameThresholds->GetById(i + 1);
        if (item == nullptr || threshold == nullptr) {
            continue;
        }
        // The position comes from the index and not from the previous item, so a skipped threshold
        // leaves a gap and does not shift the rest. With an origin of 100 and a step of 250, index
        // 2 lands at 600.
        engine::RectTransform::Ensure(item->GetGameObject()).SetAnchoredPosition({p.x + step * static_cast<float>(i), p.y});
        CreateThresholdItem(*item, threshold);
        thresholdItems.emplace_back(item);
        // Shows the state at the old score; thresholds reached since then are lit by the catch-up.
        item->OnUpdate(wasScoreCount, instant);
    }
    if (!thresholdItems.empty()) {
        const float lastX = engine::RectTransform::Ensure(thresholdItems.back()->GetGameObject()).AnchoredPosition().x;
        // Leaves half a step and the end offset after the last item, so the content can scroll a
        // little past it.
        PassSetWidth(content, lastX + step / 2 + END_OFFSET);
        const auto last = _miniGameThresholds->GetById(_thresholdsCount);
        // Works only after the items are placed and listed, because the bar's length is computed
        // from their positions.
        SetBarMaximum(last != nullptr ? last->NeedScore : 0);
    }
    // The fill is sized before focusing, since FocusBar centres on the end of the fill.
    SetProgress(wasScoreCount);
    FocusBar(instant);
    drawed = true;
}

void MiniGameMainWindowRewardsScrollController::OnEnable()
{
    if (drawed) {
        OnShown();
    }
}

// Jumps to the bar's end, then starts the catch-up. It runs on each enable after the first draw,
// so what it starts has to bear repetition.
void MiniGameMainWindowRewardsScrollController::OnShown()
{
    FocusBar(true);
    // The promise may settle after the track is destroyed, so the callback holds a handle and
    // checks it. The other asynchronous callbacks here do the same.
    const engine::Handle<MiniGameMainWindowRewardsScrollController> self(this);
    OnScoreUpdate().Done([self](bool animated) {
        MiniGameMainWindowRewardsScrollController* track = self.Get();
        if (track == nullptr) {
            return;
        }
        // An animated catch-up has already run CheckReward in its own chain; only the case with
        // nothing to animate needs it here.
        if (!animated) {
            track->CheckReward().Done();
        }
        // Resolved by the first showing only; later ones find it settled.
        if (track->centerDeferred.IsPending()) {
            track->centerDeferred.Resolve();
        }
    });
}

// --- Bar geometry

float MiniGameMainWindowRewardsScrollController::GetThresholdXById(int id) const
{
    // Matches the id of the threshold data and gives 0 when no item carries it, which a caller
    // can't tell from a real position of 0.
    for (const auto& handle : thresholdItems) {
        const ThresholdItem* item = handle.Get();
        if (item != nullptr && item->Data() != nullptr && item->Data()->Id == id) {
            return engine::RectTransform::Ensure(item->GetGameObject()).AnchoredPosition().x;
        }
    }
    return 0;
}

// Turns a score into a position by linear interpolation between the neighbouring thresholds. With
// 10 points at x = 100 and 20 points at x = 300, a score of 15 gives 100 + 200 / 10 * 5 = 200. The
// fraction is cut off. Without a last threshold the result is the bar's start.
int MiniGameMainWindowRewardsScrollController::GetXByCount(int count) const
{
    const auto last = _miniGameThresholds != nullptr ? _miniGameThresholds->GetById(_thresholdsCount) : nullptr;
    if (last == nullptr) {
        return static_cast<int>(_rewardOffsetX);
    }
    // Scores are capped slightly past the last threshold. The extra 5 also keeps the span above
    // zero when the last threshold is the previous one and there is no next.
    const int beyond = last->NeedScore + 5;
    count = std::min(count, beyond);
    const auto near = _miniGameThresholds->GetThresholdsNear(count);
    const auto& previous = near[0];
    const auto& next = near[1];
    // Below the first threshold the line starts at the bar's left edge with a score of 0.
    const float x0 = previous != nullptr ? GetThresholdXById(previous->Id) : _rewardOffsetX;
    const float s0 = previous != nullptr ? static_cast<float>(previous->NeedScore) : 0;
    // With no next threshold the end point is the last item's own position, so once the last
    // threshold is the previous one the bar stays there and grows no further.
    const float x1 = GetThresholdXById(next != nullptr ? next->Id : last->Id);
    const float s1 = static_cast<float>(next != nullptr ? next->NeedScore : beyond);
    // A first threshold that needs nothing leaves no span before it.
    if (s1 == s0) {
        return static_cast<int>(x0);
    }
    return static_cast<int>(x0 + (x1 - x0) / (s1 - s0) * (static_cast<float>(count) - s0));
}

// The width is measured from the bar's start and not from the content's edge: with an offset of
// 40, a position of 200 gives 160. It never drops below 0, and it is 0 when the first or last
// threshold is missing.
int MiniGameMainWindowRewardsScrollController::GetBarWidthByCount(int count) const
{
    const auto last = _miniGameThresholds != nullptr ? _miniGameThresholds->GetById(_thresholdsCount) : nullptr;
    if (last == nullptr || _miniGameThresholds->GetById(1) == nullptr) {
        return 0;
    }
    const int x = GetXByCount(std::min(count, last->NeedScore + 5));
    return static_cast<int>(std::max(0.0f, static_cast<float>(x) - _rewardOffsetX));
}

// Sizes the container, the bar's full length; SetProgress sizes the fill with the same formula, so
// the two line up at equal scores.
void MiniGameMainWindowRewardsScrollController::SetBarMaximum(int count)
{
    PassSetWidth(progressContainer.Get(), static_cast<float>(GetBarWidthByCount(count)));
}

void MiniGameMainWindowRewardsScrollController::SetProgress(int count)
{
    PassSetWidth(progressBar.Get(), static_cast<float>(GetBarWidthByCount(count)));
}

void MiniGameMainWindowRewardsScrollController::AddProgress() { SetProgress(wasScoreCount); }

// Gives the full-length container, not the growing fill.
engine::RectTransform* MiniGameMainWindowRewardsScrollController::bar() const { return progressContainer.Get(); }

// --- Scrolling

float MiniGameMainWindowRewardsScrollController::ViewportWidth() const
{
    engine::ScrollRect* scroll = scrollContainer.Get();
    return scroll != nullptr ? scroll->Viewport().LocalRect().width : 0;
}

float MiniGameMainWindowRewardsScrollController::ContentWidth() const { return PassWidth(thresholdsContainer.Get()); }

// toX is the content's anchored position, so callers pass a scroll offset negated. The last
// parameter is ignored. The promise is already resolved when there is no content or no time to
// spend.
engine::Promise<void> MiniGameMainWindowRewardsScrollController::ScrollContainerToX(float toX, float time, bool)
{
    engine::RectTransform* content = thresholdsContainer.Get();
    if (content == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    if (engine::ScrollRect* scroll = scrollContainer.Get()) {
        // Stops leftover movement from a drag, which would otherwise keep shifting the content
        // against the new position.
        scroll->StopMovement();
    }
    if (time <= 0) {
        content->SetAnchoredPosition({toX, content->AnchoredPosition().y});
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<engine::RectTransform> target(content);
    engine::Tween move = engine::Tween::To([target] { return target ? target->AnchoredPosition().x : 0.0f; },
        [target](float x) {
            if (target) {
                target->SetAnchoredPosition({x, target->AnchoredPosition().y});
            }
        },
        toX, time)
                             .SetLink(content->GetGameObject().LifeToken());
    return Utils::ToPromise(move);
}

// Centres the end of the fill in the viewport, held within the strip's ends. With an offset of 50,
// a fill of 600, a viewport of 400 and content of 1000, x is 50 + 600 - 200 = 450, below the limit
// of 600, and the content moves to -450.
void MiniGameMainWindowRewardsScrollController::FocusBar(bool instant)
{
    const float v = ViewportWidth();
    float x = _rewardOffsetX + PassWidth(progressBar.Get()) - v / 2;
    x = x < 0 ? 0 : std::min(x, ContentWidth() - v);
    const float time = instant ? 0 : PassScrollTime(x, thresholdsContainer.Get());
    ScrollContainerToX(-x, time).Done();
}

// Centres the item in the viewport, with the time taken from the distance still to go.
engine::Promise<void> MiniGameMainWindowRewardsScrollController::ScrollToThreshold(ThresholdItem& item)
{
    const float x = engine::RectTransform::Ensure(item.GetGameObject()).AnchoredPosition().x - ViewportWidth() / 2;
    return ScrollContainerToX(-x, PassScrollTime(x, thresholdsContainer.Get()));
}

// val = true unlocks and false locks. blockRaycasts only decides whether the canvas group is
// touched at all; when it is, the group takes val too, so a locked strip receives no clicks.
void MiniGameMainWindowRewardsScrollController::SetLockUnlockScrolling(bool val, bool blockRaycasts)
{
    if (engine::ScrollRect* scroll = scrollContainer.Get()) {
        scroll->SetHorizontal(val);
    }
    if (engine::CanvasGroup* group = GetGameObject().GetComponent<engine::CanvasGroup>(); group != nullptr && blockRaycasts) {
        group->SetBlocksRaycasts(val);
    }
    _isLocked = !val;
}

// --- Catching up with the score

engine::Promise<bool> MiniGameMainWindowRewardsScrollController::OnScoreUpdate()
{
    const int to = _currentMiniGame != nullptr ? _currentMiniGame->Score() : 0;
    const int from = wasScoreCount;
    if (from >= to) {
        return engine::Promise<bool>::Resolved(false);
    }
    // Set before the animation starts, so a second call while the bar is moving finds nothing new
    // and does not start another run over it.
    wasScoreCount = to;
    SetLockUnlockScrolling(false, true);
    const engine::Handle<MiniGameMainWindowRewardsScrollController> self(this);
    engine::Promise<bool> result;
    GoToTokensCount(from, to)
        .Then([self] {
            MiniGameMainWindowRewardsScrollController* track = self.Get();
            if (track == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Brings the items to the final score, including any the moving bar did not light on
            // its way.
            track->FinalUpdateThresholds();
            if (track->_currentMiniGame != nullptr) {
                // Stored only once the bar has arrived; if the track goes away midway, the stored
                // score stays old and the growth can play again.
                track->_currentMiniGame->SetWasLastAnimScore(track->wasScoreCount);
            }
            // Unlocks before CheckReward, whose promise can stay pending for as long as the
            // premium offer is open.
            track->SetLockUnlockScrolling(true, true);
            return track->CheckReward();
        })
        .Done([self, result]() mutable {
            if (MiniGameMainWindowRewardsScrollController* track = self.Get()) {
                track->SetLockUnlockScrolling(true, true);
            }
            // Resolved even when the track is gone, so that whoever waits on the result is not
            // left hanging.
            result.Resolve(true);
        });
    return result;
}

engine::Promise<void> MiniGameMainWindowRewardsScrollController::GoToTokensCount(int from, int to)
{
    if (!scrollContainer) {
        return engine::Promise<void>::Resolved();
    }
    // Shared because the step callback outlives this call and removes items as it lights them.
    auto toLight = std::make_shared<std::vector<engine::Handle<ThresholdItem>>>();
    for (const auto& handle : thresholdItems) {
        const ThresholdItem* item = handle.Get();
        // Takes the thresholds passed by this move, excluding the start and including the end:
        // from 10 to 30, thresholds at 20 and 30 qualify and one at 10 does not, as it was reached
        // before.
        if (item != nullptr && item->Data() != nullptr && item->Data()->NeedScore > from && item->Data()->NeedScore <= to) {
            toLight->push_back(handle);
        }
    }
    const auto target = static_cast<float>(GetBarWidthByCount(to));
    // Time follows from distance, so with the linear ease below the bar moves at a constant speed
    // however many points were gained.
    const float duration = std::abs(target - PassWidth(progressBar.Get())) / BAR_SPEED;
    SetLockUnlockScrolling(false, true);
    FocusBar(false);
    const engine::Handle<MiniGameMainWindowRewardsScrollController> self(this);
    const auto step = [self, toLight](float end) {
        MiniGameMainWindowRewardsScrollController* track = self.Get();
        if (track == nullptr) {
            return;
        }
        // Keeps the bar's end centred while it grows, without a scroll animation of its own for
        // each update.
        track->FocusBar(true);
        for (auto lit = toLight->begin(); lit != toLight->end();) {
            ThresholdItem* item = lit->Get();
            const float x = item != nullptr ? engine::RectTransform::Ensure(item->GetGameObject()).AnchoredPosition().x : 0;
            // An item lights when the bar's end comes within LIGHT_DISTANCE of it on either side.
            // A destroyed item is passed over and stays in the list, which does no harm.
            if (item == nullptr || std::abs(x - end) >= LIGHT_DISTANCE) {
                ++lit;
                continue;
            }
            item->CheckFree(-1, false);
            item->CheckPremium(-1, false);
            // Removing the item keeps its chests from being triggered again on the next update.
            lit = toLight->erase(lit);
        }
    };
    return AnimateProgress(target, duration, step).Then([self] {
        if (MiniGameMainWindowRewardsScrollController* track = self.Get()) {
            track->SetLockUnlockScrolling(true, true);
        }
    });
}

// Grows the fill to toWidth and reports the x of its right end after each change. Without a bar it
// resolves at once and reports nothing.
engine::Promise<void> MiniGameMainWindowRewardsScrollController::AnimateProgress(
    float toWidth, float time, std::function<void(float)> onEveryUpdate)
{
    engine::RectTransform* rect = progressBar.Get();
    if (rect == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const engine::Handle<engine::RectTransform> target(rect);
    auto report = [target, onEveryUpdate = std::move(onEveryUpdate)] {
        if (target && onEveryUpdate) {
            onEveryUpdate(target->AnchoredPosition().x + target->SizeDelta().x);
        }
    };
    // Happens when the fill already has the target width. The single report still gives thresholds
    // near the end their chance to light.
    if (time <= 0) {
        PassSetWidth(rect, toWidth);
        report();
        return engine::Promise<void>::Resolved();
    }
    engine::Tween grow = engine::Tween::To([target] { return target ? target->SizeDelta().x : 0.0f; },
        [target](float width) { PassSetWidth(target.Get(), width); }, toWidth, time)
                             .SetEase(engine::Ease::Linear)
                             .SetLink(rect->GetGameObject().LifeToken());
    grow.OnUpdate(report);
    return Utils::ToPromise(grow);
}

// The count of -1 makes each item use the current score instead of a passed one.
void MiniGameMainWindowRewardsScrollController::FinalUpdateThresholds()
{
    for (const auto& handle : thresholdItems) {
        if (ThresholdItem* item = handle.Get()) {
            item->OnUpdate(-1, false);
        }
    }
}

// Sets the game's score to the clicked threshold's and plays the catch-up to it. A threshold at or
// below the score already shown causes no movement.
void MiniGameMainWindowRewardsScrollController::OnItemClick(ThresholdItem& item)
{
    if (_currentMiniGame != nullptr && item.Data() != nullptr) {
        _currentMiniGame->SetScore(item.Data()->NeedScore);
    }
    OnScoreUpdate().Done();
}

// --- The premium offer

bool MiniGameMainWindowRewardsScrollController::NeedShowPremiumOnEnd() const
{
    const GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    return event == nullptr || !(event->IsCanGetPrize() || event->IsGotPrize());
}

bool MiniGameMainWindowRewardsScrollController::IsPremiumBought() const
{
    return _miniGameThresholds != nullptr && _miniGameThresholds->IsPremiumBought;
}

// Refreshes the alarm each time, then opens the premium offer if it has not been shown, the prize
// is still out, premium is not bought and no free reward is left to take. Otherwise it resolves at
// once.
engine::Promise<void> MiniGameMainWindowRewardsScrollController::CheckReward()
{
    if (_currentMiniGame != nullptr) {
        _currentMiniGame->CheckAlarm();
    }
    // Missing thresholds count as free rewards left, which holds the offer back.
    const bool freeLeft = _miniGameThresholds == nullptr || !_miniGameThresholds->IsNoFreeThresholdsGet();
    if (WAS_PREMIUM_SHOWED || !NeedShowPremiumOnEnd() || IsPremiumBought() || freeLeft) {
        return engine::Promise<void>::Resolved();
    }
    // Set before the window opens, so another check made while it is open does not show it twice.
    WAS_PREMIUM_SHOWED = true;
    engine::Promise<void> shown;
    // Passed for both outcomes of the window; the pending check lets either come first and turns a
    // second call into nothing.
    const auto settle = [shown]() mutable {
        if (shown.IsPending()) {
            shown.Resolve();
        }
    };
    ShowPremiumWindow(settle, settle);
    return shown;
}

// Redraws the items for the new purchase. The check after it refreshes the alarm and, with premium
// now marked as bought, opens no offer.
void MiniGameMainWindowRewardsScrollController::OnPremiumBuy()
{
    FinalUpdateThresholds();
    CheckReward().Done();
}

// --- Chests

bool MiniGameMainWindowRewardsScrollController::OnPremiumPanelClick(ThresholdItem& item)
{
    if (IsPremiumBought() || !CanClickItem(item, true)) {
        return false;
    }
    // Nothing waits on this window, so both callbacks are empty and an override has to cope with
    // that.
    ShowPremiumWindow(nullptr, nullptr);
    return true;
}

bool MiniGameMainWindowRewardsScrollController::OnPremiumPanelTake(ThresholdItem& item)
{
    if (!IsPremiumBought() || !CanClickItem(item, true)) {
        return false;
    }
    PlaySoundPrize();
    Claim(item.Data(), true);
    return true;
}

bool MiniGameMainWindowRewardsScrollController::OnFreePanelTake(ThresholdItem& item)
{
    if (!CanClickItem(item, false)) {
        return false;
    }
    PlaySoundPrize();
    // The callback is cleared before it runs, so it fires for one reward only, and one that it
    // sets itself is kept for the next take. It runs before the claim is sent.
    if (std::function<void()> callback = std::exchange(_afterFreeRewardCallback, nullptr)) {
        callback();
    }
    Claim(item.Data(), false);
    return true;
}

// Sends the claim through the game's override. The sound and the accepted click don't wait for the
// answer.
void MiniGameMainWindowRewardsScrollController::Claim(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    const engine::Handle<MiniGameMainWindowRewardsScrollController> self(this);
    OnGetThreshold(threshold, isPremium)
        .Done(
            [self, threshold, isPremium](const Answer& answer) {
                if (MiniGameMainWindowRewardsScrollController* track = self.Get()) {
                    track->AfterClaim(answer, threshold, isPremium);
                }
            },
            // A refused claim leaves the item as the click left it.
            [](const std::exception_ptr&) {});
}

// A null answer ends here, without a window or an alarm refresh.
void MiniGameMainWindowRewardsScrollController::AfterClaim(
    const Answer& answer, const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium)
{
    if (answer == nullptr) {
        return;
    }
    const auto drop = answer->GetDrop();
    // The window opens only for a non-empty drop and when the threshold asks for it for this kind
    // of chest, free or premium.
    if (drop && !drop->empty() && threshold != nullptr && threshold->needYouGotItemsWindowOnOpen(isPremium)) {
        YouGotItemsWindow::Of(*drop, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true).Done();
    }
    if (_currentMiniGame != nullptr) {
        _currentMiniGame->CheckAlarm();
    }
}

// Sends the reward flying from the chest's view, or from the zero position when there is no view.
// Entity and items are independent: either, both or neither may be given.
void MiniGameMainWindowRewardsScrollController::OnOpenPanel(
    engine::GameObject* from, const std::vector<ItemCount>* items, const std::shared_ptr<Entity>& entity)
{
    DropController* drops = DropController::Instance();
    if (drops == nullptr) {
        return;
    }
    const engine::Vector3 at = from != nullptr ? from->GetTransform().Position() : engine::Vector3{};
    if (entity != nullptr) {
        drops->DropEntities(entity, at);
    }
    if (items != nullptr) {
        drops->DropItems(*items, at);
    }
}

void MiniGameMainWindowRewardsScrollController::PlaySoundPrize()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundGetPrize();
    }
}

// Compares the id the item was given at Init, unlike GetThresholdXById, which reads the threshold
// data. Null when nothing matches.
MiniGameMainPassThresholdItem* MiniGameMainWindowRewardsScrollController::GetThresholdItemById(int id) const
{
    for (const auto& handle : thresholdItems) {
        ThresholdItem* item = handle.Get();
        if (item != nullptr && item->Id() == id) {
            return item;
        }
    }
    return nullptr;
}

// --- What each game gives

bool MiniGameMainWindowRewardsScrollController::CanClickItem(ThresholdItem&, bool) { throw NeedOverride(); }

// Draw calls this for each threshold before the item's first update, so an override must leave the
// item ready for use. InitThresholdItem does the common wiring. Draw ignores the returned
// reference.
MiniGameMainPassThresholdItem& MiniGameMainWindowRewardsScrollController::CreateThresholdItem(
    ThresholdItem&, const std::shared_ptr<MiniGameThreshold>&)
{
    throw NeedOverride();
}

// The handlers capture this directly, with no handle to check, so the track must outlive any click
// on its items. The threshold must not be null. The handlers go in the order premium click, free
// take, premium take.
MiniGameMainPassThresholdItem& MiniGameMainWindowRewardsScrollController::InitThresholdItem(
    ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold)
{
    item.Init(threshold->Id, threshold, [this](ThresholdItem& clicked) { return OnPremiumPanelClick(clicked); },
        [this](ThresholdItem& clicked) { return OnFreePanelTake(clicked); },
        [this](ThresholdItem& clicked) { return OnPremiumPanelTake(clicked); },
        [this](engine::GameObject* from, const std::vector<ItemCount>* items, const std::shared_ptr<Entity>& entity) {
            OnOpenPanel(from, items, entity);
        });
    return item;
}

// CheckReward stays pending until one of the two callbacks runs, so an override must call one
// however the window ends.
void MiniGameMainWindowRewardsScrollController::ShowPremiumWindow(std::function<void()>, std::function<void()>)
{
    throw NeedOverride();
}

// The override asks for the reward and resolves with its answer. A rejection is swallowed by
// Claim, and a null answer is accepted.
engine::Promise<MiniGameMainWindowRewardsScrollController::Answer> MiniGameMainWindowRewardsScrollController::OnGetThreshold(
    const std::shared_ptr<MiniGameThreshold>&, bool)
{
    throw NeedOverride();
}
