/*
 * Rotates one badge among several views that say through IsShow whether they have something to
 * show. Model events run UpdateViews, CheckViews and SetNewViewPool, which rebuilds the pool of
 * wanted views and picks one; SetCurView makes it current and starts the turn from the old view.
 * Appearing and vanishing take their own path, InheritShow and InheritHide, which wait for windows
 * to close before ShowAction or HideAction animates. OnTaskUpdate holds back rotation and pool
 * changes through _completeAnimInProcess. Init comes first, since it connects the views and
 * listeners.
 */
#include "UI/HUD/HudTaskIndicator.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/HUD/HudTaskIndicatorView.h"
#include "UI/HUD/HudTaskIndicatorViewHelicopter.h"
#include "UI/HUD/HudTaskIndicatorViewRacing.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Map/UserMap.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

// Seconds on the timelines. On show the circle grows from 0 to 0.3, the panel from 0.25 to 0.55,
// and label and picture from 0.55 to 0.85. On hide the circle starts to shrink at 0.25 and
// everything ends at 0.55.
constexpr float SHOW_FADE = 0.5f;
constexpr float PART_DURATION = 0.3f;
constexpr float PANEL_AT = 0.25f;
constexpr float LABEL_AT = 0.55f;
constexpr float CIRCLE_HIDE_AT = 0.25f;

// The lambdas hold a handle and test it at each step, so a transform destroyed in mid-tween is
// skipped.
engine::Tween BadgeScaleTo(engine::Handle<engine::Transform> transform, engine::Vector3 scale, float duration)
{
    return engine::Tween::To([transform] { return transform ? transform->LocalScale() : engine::Vector3{}; },
        [transform](engine::Vector3 value) {
            if (transform) {
                transform->SetLocalScale(value);
            }
        },
        scale, duration);
}

void BadgeAlpha(const engine::Handle<engine::CanvasGroup>& group, float alpha)
{
    if (group) {
        group->SetAlpha(alpha);
    }
}

template <class T>
void BadgeScale(const engine::Handle<T>& transform, engine::Vector3 scale)
{
    if (transform) {
        transform->SetLocalScale(scale);
    }
}

engine::Handle<engine::Transform> BadgeTransformOf(const engine::Handle<engine::CanvasGroup>& group)
{
    return group ? engine::Handle<engine::Transform>(&group->GetTransform()) : engine::Handle<engine::Transform>();
}

// The farm (a friend's too) and the player's own zoo and estates.
bool IsBadgeWantedOn(const UserMap& map)
{
    const Area& area = map.Area();
    if (area.IsFarm()) {
        return true;
    }
    return map.IsOwnerCurrent() && (area.IsZoo() || area.IsEstate() || area.IsEstate2());
}

// Wraps an event listener in a Disposable, so it can share the _listeners list with the model
// subscriptions. The event's data is dropped; the action takes no argument.
template <class E>
engine::Disposable BadgeListen(const void* key, std::function<void()> action)
{
    if (EventController::Instance() == nullptr) {
        return {};
    }
    EventController::EventDelegate<E> listener(key, [action = std::move(action)](const E&) { action(); });
    EventController::AddListener(listener);
    // The controller is looked up again here, because it may be gone by the time the badge lets go
    // of its listeners.
    return engine::Disposable([listener] {
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(listener);
        }
    });
}

} // namespace

void HudTaskIndicator::Init()
{
    BadgeAlpha(canvasGroup, 0);
    // Until a goal shows, the see-through badge must not take the taps meant for the buttons under it.
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(false);
    }
    _needShowViewsPool.reserve(POOL_CAPACITY);
    _tempShowPool.reserve(POOL_CAPACITY);
    for (const auto& view : views) {
        if (view) {
            view->Init(*this);
        }
    }
    // Passing true lets CheckViews run whatever _isShown holds, as that is set only afterwards.
    UpdateViews(true);
    SubscribeToModels();
    _isShown = true;
    InheritShow();
}

void HudTaskIndicator::SubscribeToModels()
{
    // Old listeners go first, so a second call does not make one event update the views twice.
    for (auto& listener : _listeners) {
        listener.Dispose();
    }
    _listeners.clear();
    _listeners.push_back(BadgeListen<UserEvents::EstateActiveOrderUpdated>(this, [this] { UpdateViews(false); }));
    _listeners.push_back(BadgeListen<GameEvents::UserCommunityMembershipUpdated>(this, [this] { UpdateViews(false); }));
    if (Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
        _listeners.push_back(Game::User->GlobalRacing->RacingUpdateEvent.Subscribe(
            [this](const RacingCommunity&) { UpdateViews(false); }));
    }
    if (Game::MapLoader != nullptr) {
        _listeners.push_back(Game::MapLoader->MapLoadedEvent.Subscribe([this](const UserMap& map) { OnMapChange(map); }));
    }
    if (hudButton) {
        // Removes whatever was subscribed to the button before, leaving OnClick as its handler.
        hudButton->onClick().Clear();
        _listeners.push_back(hudButton->onClick().Subscribe([this](engine::Unit) { OnClick(); }));
    }
}

void HudTaskIndicator::OnDestroy()
{
    _rotateViewTween.Dispose();
    _timeLine.Kill();
    _completeDelay.Kill();
    for (auto& listener : _listeners) {
        listener.Dispose();
    }
    _listeners.clear();
}

void HudTaskIndicator::Show()
{
    _isShown = true;
    InheritShow();
}

void HudTaskIndicator::Hide()
{
    _isShown = false;
    InheritHide();
}

void HudTaskIndicator::UpdateViews(bool onInit)
{
    for (const auto& view : views) {
        if (view) {
            view->OnUpdate();
        }
    }
    // During a completion the views still refresh, but the pool waits; OnTaskUpdate calls
    // UpdateViews again at the end to catch up. The flag is read after the loop, so a view that
    // calls OnTaskUpdate from its OnUpdate already holds the pool back in this pass.
    if (!_completeAnimInProcess) {
        CheckViews(onInit);
    }
}

void HudTaskIndicator::CheckViews(bool onInit)
{
    if (!onInit && !_isShown) {
        return;
    }
    _tempShowPool.clear();
    // The pool takes the order of views, which is therefore also the order of rotation.
    for (const auto& view : views) {
        if (view && view->IsShow()) {
            _tempShowPool.push_back(view.Get());
        }
    }
    SetNewViewPool(_tempShowPool);
}

bool HudTaskIndicator::InPool(const HudTaskIndicatorView* view) const
{
    return std::find(_needShowViewsPool.begin(), _needShowViewsPool.end(), view) != _needShowViewsPool.end();
}

// Replaces the pool and decides whether another view should come up. When the size differs, the
// first newly added view wins: {A} becoming {A, B} brings up B at once. When the size is equal, a
// dirty view beats a merely new one, and the last dirty one beats those before it. If neither
// turns up, the method returns early and the rotation timer keeps its phase.
void HudTaskIndicator::SetNewViewPool(const std::vector<HudTaskIndicatorView*>& newPool)
{
    const auto inNew = [&newPool](const HudTaskIndicatorView* view) {
        return std::find(newPool.begin(), newPool.end(), view) != newPool.end();
    };
    HudTaskIndicatorView* candidate = nullptr;
    bool changed = false;
    if (newPool.size() != _needShowViewsPool.size()) {
        const auto added = std::find_if(newPool.begin(), newPool.end(), [this](auto* view) { return !InPool(view); });
        candidate = added != newPool.end() ? *added : nullptr;
        changed = true;
    } else if (!newPool.empty()) {
        for (const auto& handle : views) {
            HudTaskIndicatorView* view = handle.Get();
            if (view == nullptr) {
                continue;
            }
            if (inNew(view)) {
                if (view->IsDirty()) {
                    candidate = view;
                } else if (!InPool(view)) {
                    candidate = candidate != nullptr ? candidate : view;
                    changed = true;
                }
            }
            view->UnDirty();
        }
    }
    // InPool tests the old pool above this line and the new one below it, so the assignment cannot
    // move.
    _needShowViewsPool.assign(newPool.begin(), newPool.end());
    HudTaskIndicatorView* chosen = candidate;
    // The pool shrank and nothing was added. With {A, B} becoming {B}, B stays if it was current
    // and otherwise comes up as the first of the pool. An empty pool leaves chosen null, which
    // hides the badge.
    if (changed && candidate == nullptr && !_needShowViewsPool.empty()) {
        chosen = InPool(CurrentView.Get()) ? CurrentView.Get() : _needShowViewsPool.front();
    }
    if (!changed && candidate == nullptr) {
        return;
    }
    SetCurView(chosen).Done();
    CheckRotateTimer();
    RestartRotateTimer();
}

// Makes a view current, or hides the badge for null. The promise ends with the turn, if there is
// one, and OnClick and OnTaskUpdate rely on that to release their flags. A call with the view that
// is already current still matters: it rewrites the count without a turn.
engine::Promise<void> HudTaskIndicator::SetCurView(HudTaskIndicatorView* newView)
{
    HudTaskIndicatorView* wasView = CurrentView.Get();
    const bool viewChanged = wasView != newView;
    CurrentView = newView;
    for (const auto& view : views) {
        if (view) {
            view->SetVisible(view.Get() == newView);
        }
    }
    if (newView == nullptr) {
        InheritHide();
        return engine::Promise<void>::Resolved();
    }
    WriteCount(*newView);
    InheritShow();
    // With no earlier view there is nothing to turn away from, and InheritShow alone brings the
    // badge up.
    if (viewChanged && wasView != nullptr) {
        return AnimRotate(*wasView, *newView);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> HudTaskIndicator::AnimRotate(HudTaskIndicatorView& wasView, HudTaskIndicatorView& curView)
{
    // SetCurView has already written the new count, so the old one is put back for as long as the
    // label takes to fade out.
    WriteCount(wasView);
    HudTaskIndicatorView::FadeTo(countTextCanvas, 0, PART_DURATION).SetLink(LifeToken()).Play();
    // SetCurView has just made the new view visible; it must stay hidden until the old one has
    // finished leaving.
    curView.SetVisible(false);
    engine::Handle<HudTaskIndicatorView> next(&curView);
    engine::Handle<HudTaskIndicator> self(this);
    // The badge or the next view may be destroyed while the old one animates, hence the handles
    // and the check.
    return wasView.AnimateHide().Then([self, next] {
        if (!self || !next) {
            return engine::Promise<void>::Resolved();
        }
        self->WriteCount(*next);
        HudTaskIndicatorView::FadeTo(self->countTextCanvas, 1, PART_DURATION).SetLink(self->LifeToken()).Play();
        return next->AnimateShow();
    });
}

void HudTaskIndicator::WriteCount(const HudTaskIndicatorView& view)
{
    if (countText) {
        countText->SetText(view.ProgressText());
    }
}

// _inheritIsShown is the state asked for, not what is on screen: it changes at once, while the
// animation may still wait for windows to close.
void HudTaskIndicator::InheritShow()
{
    auto waiting = std::exchange(_currentAfterCloseAction, nullptr);
    if (_needShowViewsPool.empty()) {
        return;
    }
    if (_inheritIsShown) {
        // A second request for the same state keeps the one still waiting.
        _currentAfterCloseAction = std::move(waiting);
        return;
    }
    _inheritIsShown = true;
    WaitForClosedWindows([this] { ShowAction(); }, waiting != nullptr);
}

void HudTaskIndicator::InheritHide()
{
    auto waiting = std::exchange(_currentAfterCloseAction, nullptr);
    if (!_inheritIsShown) {
        _currentAfterCloseAction = std::move(waiting);
        return;
    }
    _inheritIsShown = false;
    // Rotation stops as soon as a hide is requested, even if the animation has to wait.
    _rotateViewTween.Dispose();
    WaitForClosedWindows([this] { HideAction(); }, waiting != nullptr);
}

// Keeps one pending action, and the latest request wins. If a show is waiting for a window to
// close and a hide comes in, HideAction takes its place and the continuation already registered
// runs it, so wasWaiting prevents a second registration.
void HudTaskIndicator::WaitForClosedWindows(std::function<void()> action, bool wasWaiting)
{
    _currentAfterCloseAction = std::move(action);
    if (wasWaiting) {
        return;
    }
    WindowsController* windows = Game::Windows();
    auto closed = windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
    engine::Handle<HudTaskIndicator> self(this);
    closed.Then([self] {
        // The slot may have been emptied in the meantime, so it is tested. It is cleared before
        // the action runs, so that a request made from inside the action registers a wait of its
        // own.
        if (self && self->_currentAfterCloseAction) {
            std::exchange(self->_currentAfterCloseAction, nullptr)();
        }
    }).Done();
}

void HudTaskIndicator::ShowAction()
{
    _timeLine.Kill();
    GetGameObject().SetActive(true);
    if (canvasGroup) {
        canvasGroup->SetBlocksRaycasts(true);
    }
    // Start values for the timeline below. The panel is flat in x only, so it unfolds sideways,
    // while circle and picture grow from a point.
    BadgeScale(circle, {0, 0, 0});
    BadgeScale(panel, {0, 1, 1});
    BadgeAlpha(countTextCanvas, 0);
    HudTaskIndicatorView* view = CurrentView.Get();
    if (view == nullptr) {
        GameLogger::warning("[HudTaskIndicator] _curView == null");
        return;
    }
    if (!view->TaskImageCanvas) {
        GameLogger::warning("[HudTaskIndicator] TaskImageCanvas == null");
    }
    BadgeScale(BadgeTransformOf(view->TaskImageCanvas), {0, 0, 0});
    // A finished promise is replaced by a fresh one for this run. One still pending, left by a
    // show that was cut short, is kept, so whoever waits on it is released when this timeline
    // ends.
    if (!view->ScalePromise.IsPending()) {
        view->ScalePromise = engine::Promise<void>();
    }
    engine::Handle<engine::Transform> circleTransform(circle.Get());
    engine::Handle<engine::Transform> panelTransform(panel.Get());
    auto sequence = engine::Sequence::Create()
                        .Insert(0, HudTaskIndicatorView::FadeTo(canvasGroup, 1, SHOW_FADE))
                        .Insert(0, BadgeScaleTo(circleTransform, {1, 1, 1}, PART_DURATION))
                        .Insert(PANEL_AT, BadgeScaleTo(panelTransform, {1, 1, 1}, PART_DURATION))
                        .Insert(LABEL_AT, HudTaskIndicatorView::FadeTo(countTextCanvas, 1, PART_DURATION))
                        .Insert(LABEL_AT, BadgeScaleTo(BadgeTransformOf(view->TaskImageCanvas), {1, 1, 1}, PART_DURATION));
    engine::Promise<void> scaled = view->ScalePromise;
    _timeLine = sequence
                    .AppendCallback([scaled]() mutable {
                        if (scaled.IsPending()) {
                            scaled.Resolve();
                        }
                    })
                    .SetLink(LifeToken())
                    .Play();
}

void HudTaskIndicator::HideAction()
{
    _timeLine.Kill();
    GetGameObject().SetActive(true);
    // The picture is taken now because CurrentView may change during the animation, and the fade
    // and the reset must reach the same one.
    engine::Handle<engine::CanvasGroup> image = CurrentView ? CurrentView->TaskImageCanvas : nullptr;
    engine::Handle<engine::Transform> circleTransform(circle.Get());
    engine::Handle<HudTaskIndicator> self(this);
    _timeLine = engine::Sequence::Create()
                    .Insert(0, HudTaskIndicatorView::FadeTo(panelCanvas, 0, PART_DURATION))
                    .Insert(0, HudTaskIndicatorView::FadeTo(countTextCanvas, 0, PART_DURATION))
                    .Insert(0, HudTaskIndicatorView::FadeTo(image, 0, PART_DURATION))
                    .Insert(CIRCLE_HIDE_AT, BadgeScaleTo(circleTransform, {0, 0, 0}, PART_DURATION))
                    .AppendCallback([self, image] {
                        if (!self) {
                            return;
                        }
                        // ShowAction animates the scale of the panel and picture but never sets
                        // their alpha, so without this reset they would stay invisible the next
                        // time the badge appears.
                        BadgeAlpha(self->panelCanvas, 1);
                        BadgeAlpha(self->countTextCanvas, 1);
                        BadgeAlpha(image, 1);
                        BadgeScale(self->circle, {1, 1, 1});
                        self->GetGameObject().SetActive(false);
                    })
                    .SetLink(LifeToken())
                    .Play();
}

// Rotation needs at least two views. A running timer is left alone here; RestartRotateTimer is
// what gives a newly shown view its full ROTATE_DELAY.
void HudTaskIndicator::CheckRotateTimer()
{
    if (_needShowViewsPool.size() > 1) {
        if (!IsRotating()) {
            StartRotateTimer();
        }
        return;
    }
    _rotateViewTween.Dispose();
}

void HudTaskIndicator::RestartRotateTimer()
{
    if (IsRotating()) {
        StartRotateTimer();
    }
}

void HudTaskIndicator::StartRotateTimer()
{
    _rotateViewTween.Dispose();
    _rotateViewTween = engine::FrameStreams::Interval(ROTATE_DELAY, [this] { OnRotateTimer(); });
}

void HudTaskIndicator::OnRotateTimer()
{
    // The tick is skipped but the timer stays, so rotation can go on after the completion.
    if (_completeAnimInProcess) {
        return;
    }
    if (!CurrentView || _needShowViewsPool.size() < 2) {
        _rotateViewTween.Dispose();
        return;
    }
    TryShowNext().Done();
}

// Steps through the pool and wraps around: in {A, B, C}, B leads to C and C to A. A current view
// outside the pool also leads to A. A pool of one gives the same view again, which causes no turn,
// and an empty pool gives null, which hides the badge.
engine::Promise<void> HudTaskIndicator::TryShowNext()
{
    HudTaskIndicatorView* next = nullptr;
    if (CurrentView && !_needShowViewsPool.empty()) {
        const auto at = std::find(_needShowViewsPool.begin(), _needShowViewsPool.end(), CurrentView.Get());
        next = at == _needShowViewsPool.end() || at + 1 == _needShowViewsPool.end() ? _needShowViewsPool.front()
                                                                                    : *(at + 1);
    }
    return SetCurView(next);
}

void HudTaskIndicator::OnClick()
{
    if (_completeAnimInProcess || _needShowViewsPool.size() < 2 || _clickDisabled) {
        return;
    }
    // Set before the turn starts, because Finally clears it; set afterwards, it could stay on for
    // good if the promise had already ended. Taps during a turn are ignored.
    _clickDisabled = true;
    engine::Handle<HudTaskIndicator> self(this);
    TryShowNext()
        .Finally([self] {
            if (self) {
                self->_clickDisabled = false;
            }
        })
        .Done();
    RestartRotateTimer();
}

// Shows a view without asking whether it is in the pool. If it is not, the next step of the
// rotation goes to the first of the pool.
void HudTaskIndicator::ForceShowView(HudTaskIndicatorView& newView)
{
    if (CurrentView.Get() == &newView) {
        return;
    }
    SetCurView(&newView).Done();
    CheckRotateTimer();
    RestartRotateTimer();
}

void HudTaskIndicator::OnMapChange(const UserMap& map)
{
    // The shown state is settled before the views update, because CheckViews returns early while
    // _isShown is false. In the opposite order, coming back to a wanted map would leave the old
    // pool in place.
    if (IsBadgeWantedOn(map)) {
        Show();
    } else {
        Hide();
    }
    UpdateViews(false);
}

// Keeps the badge on its current view for COMPLETE_DELAY, then moves to the next and lets the pool
// change again. The move uses the old pool, so the turn happens before a view that no longer wants
// to show is taken out.
void HudTaskIndicator::OnTaskUpdate(HudTaskIndicatorView& view)
{
    _rotateViewTween.Dispose();
    if (HudCenterTaskNotify* notify = Game::HUD ? Game::HUD->CenterTaskNotify() : nullptr) {
        // The two view types carry different kinds of task, so each is passed to its own Show;
        // other views cause no notice.
        if (auto* helicopter = dynamic_cast<HudTaskIndicatorViewHelicopter*>(&view)) {
            notify->Show(helicopter->Order());
        } else if (auto* racing = dynamic_cast<HudTaskIndicatorViewRacing*>(&view)) {
            notify->Show(racing->Task());
        }
    }
    _completeAnimInProcess = true;
    engine::Handle<HudTaskIndicator> self(this);
    // Another update within the delay starts the wait over, so there is one move at the end and
    // not two.
    _completeDelay.Kill();
    _completeDelay = engine::Sequence::Create()
                         .AppendInterval(COMPLETE_DELAY)
                         .AppendCallback([self] {
                             if (!self) {
                                 return;
                             }
                             self->TryShowNext()
                                 .Finally([self] {
                                     if (self) {
                                         // The flag has to fall before UpdateViews, which skips
                                         // CheckViews while it is set. That call also brings back
                                         // the rotation stopped above if the pool has changed and
                                         // still holds several views.
                                         self->_completeAnimInProcess = false;
                                         self->UpdateViews(false);
                                     }
                                 })
                                 .Done();
                         })
                         .SetLink(LifeToken())
                         .Play();
}
