/*
 * Runs a row of offer steps: it plays their entry, follows the offer's updates with animated
 * sequences, and shows a bubble with a step's prizes. OnAwake binds the views; Init records their
 * resting places, fills them and starts the timer, the update listener and the entry animation.
 * Locked lets one sequence run at a time, and CheckUpdate is called again when a sequence ends, to
 * pick up what changed meanwhile. Sequences are promise chains that test between steps whether the
 * window still exists. The bubble has its own state and does not depend on Locked.
 */
#include "UI/Screens/Offers/OfferPassWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/Loader.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OPItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferPass.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

constexpr float PASS_MOVE_TIME = 0.2f;
constexpr float PASS_BUBBLE_FADE = 0.3f;
constexpr float PASS_ENTITY_BORDER = 5;
// The width each prize takes in the bubble, and the bubble's margin around them.
constexpr float PASS_BUBBLE_CELL = 96;
constexpr float PASS_BUBBLE_MARGIN = 12;

engine::Promise<void> PassDone()
{
    engine::Promise<void> done;
    done.Resolve();
    return done;
}

// A zero or negative wait gives an already resolved promise, so a chain needs no special case for
// it.
engine::Promise<void> PassWait(float seconds) { return seconds > 0 ? engine::Waits::Seconds(seconds) : PassDone(); }

// Resolved while the window exists, rejected once it is gone, so that the
// rest of a sequence is skipped.
engine::Promise<void> PassAlive(const engine::Handle<OfferPassWindow>& self)
{
    return self.Get() != nullptr ? PassDone() : engine::Promise<void>::Rejected();
}

} // namespace

OfferPassWindow* OfferPassWindow::Of(std::shared_ptr<UserOfferPass> userOffer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer)) : nullptr;
}

OfferPassWindow* OfferPassWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferPass> userOffer)
{
    return windows.ScreenChange<OfferPassWindow>(
        false, [&userOffer](OfferPassWindow& window) { window.Init(std::move(userOffer)); });
}

void OfferPassWindow::OnAwake()
{
    // StartAnim scales in the title and the steps one by one, in place of a scale of the whole
    // window.
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _title = TrainLayout::Text(root, "_title");
    _time = TrainLayout::Text(root, "_time");
    _description = TrainLayout::Text(root, "_description");
    // The order of the children matters: a view's index here is also the index of its place in
    // OfferPoses.
    for (engine::GameObject* step : TrainLayout::Children(root, "_offerItems")) {
        _offerItems.emplace_back(&OPItem::On(*step));
    }
    if (engine::GameObject* arrows = TrainLayout::Node(root, "_arrowsGroup")) {
        // The arrows fade as one through the group's alpha, so a node without a CanvasGroup gets
        // one.
        _arrowsGroup = arrows->GetComponent<engine::CanvasGroup>() != nullptr ? arrows->GetComponent<engine::CanvasGroup>()
                                                                           : &arrows->AddComponent<engine::CanvasGroup>();
    }
    _prizeHintObject = TrainLayout::Node(root, "_prizeHintObject");
    _prizeHintContainer = TrainLayout::Node(root, "_prizeHintContainer");
    // Loaded once and copied for each prize by RefreshBubble, which leaves the bubble as it is if
    // there is no template.
    _prizeHintPrefab = WindowTemplates::Load(BUBBLE_PRIZE_TEMPLATE);
    if (BasicButton* back = TrainLayout::PlainButton(root, "UIBlock")) {
        _clicks.Add(back->onClick().Subscribe([this](engine::Unit) { OnWindowClick(); }));
    }
}

void OfferPassWindow::Init(std::shared_ptr<UserOfferPass> userOffer)
{
    _offer = std::move(userOffer);
    if (_offer == nullptr) {
        GameLogger::error(ClassName() + " init failed UserOfferPass is null");
        return;
    }
    WindowLayout::SetText(_title, _offer->WindowName());
    WindowLayout::SetText(_description, _offer->WindowDesc());
    OfferPoses.clear();
    // The places must be read before InitThresholds and later sequences move the views. A missing
    // view still adds a zero entry, so that the indexes of places and views keep matching.
    for (const auto& view : _offerItems) {
        OfferPoses.push_back(view ? engine::RectTransform::Ensure(view->GetGameObject()).AnchoredPosition() : engine::Vector2{});
    }
    InitThresholds();
    engine::Handle<OfferPassWindow> self(this);
    _timer.Dispose();
    // The previous timer is dropped first, so a repeated Init does not leave two ticking. The
    // callback goes through a handle and does nothing once the window is gone.
    _timer = engine::FrameStreams::Interval(1, [self] {
        if (OfferPassWindow* window = self.Get()) {
            window->OnTimer();
        }
    });
    OnTimer();
    _offerListener.Dispose();
    // An update that arrives during a sequence is ignored by CheckUpdate at that moment; the call
    // at the sequence's end looks at the views again.
    _offerListener = _offer->OnUpdated.Subscribe([self] {
        if (OfferPassWindow* window = self.Get()) {
            window->CheckUpdate();
        }
    });
    WindowLayout::SetActive(_prizeHintObject.Get(), false);
    StartAnim();
}

// Pairs steps and views by order and puts them in place without animation. With 5 steps and 4
// views the fifth waits for a free view; with 2 steps the last two views are hidden.
void OfferPassWindow::InitThresholds()
{
    std::size_t index = 0;
    for (const auto& [id, threshold] : _offer->Thresholds) {
        if (index >= _offerItems.size()) {
            break;
        }
        if (OPItem* view = _offerItems[index].Get()) {
            view->Init(*this, threshold, true);
            view->UpdateState(true).Done([] {}, [](const std::exception_ptr&) {});
            PlaceAtSlot(*view, true, 0, nullptr);
        }
        ++index;
    }
    // A short track leaves views without a step: they are not shown.
    for (; index < _offerItems.size(); ++index) {
        if (OPItem* view = _offerItems[index].Get()) {
            view->GetGameObject().SetActive(false);
        }
    }
}

// Gives the step's index in the row, or nothing if the offer no longer holds it or the row has no
// place for it. With ids 3, 5 and 9, id 9 gets slot 2, where the distance from the first id would
// give 6.
std::optional<std::size_t> OfferPassWindow::SlotOf(const UserOfferPassThreshold& threshold) const
{
    // The place among the open steps rather than the id's distance from the
    // first, so that gaps in the ids never push a step past the row.
    std::size_t slot = 0;
    for (const auto& [id, open] : _offer->Thresholds) {
        if (id == threshold.Id) {
            return slot < OfferPoses.size() ? std::optional<std::size_t>(slot) : std::nullopt;
        }
        ++slot;
    }
    return std::nullopt;
}

// Shows a view that has a slot and hides one that has none or carries no step. Callers that don't
// wait for the movement pass null for moves; the others get its promise added to their list.
void OfferPassWindow::PlaceAtSlot(OPItem& view, bool instant, float delay, std::vector<engine::Promise<void>>* moves)
{
    const auto slot = view.Threshold != nullptr ? SlotOf(*view.Threshold) : std::nullopt;
    view.GetGameObject().SetActive(slot.has_value());
    if (!slot) {
        return;
    }
    auto moved = view.UpdateByPosition(OfferPoses[*slot], instant, delay);
    if (moves != nullptr) {
        moves->push_back(moved);
    }
}

void OfferPassWindow::OnTimer()
{
    if (_offer == nullptr) {
        return;
    }
    WindowLayout::SetText(_time, _offer->TimeLeftString());
    // An offer that ends in the middle of a sequence does not cut it off: the close is put off
    // until a tick finds the window unlocked.
    if (!Locked && !_offer->IsAvailable()) {
        Close();
    }
}

void OfferPassWindow::SetArrows(float alpha)
{
    if (engine::CanvasGroup* arrows = _arrowsGroup.Get()) {
        arrows->SetAlpha(alpha);
    }
}

void OfferPassWindow::FadeArrows(float alpha)
{
    if (engine::CanvasGroup* arrows = _arrowsGroup.Get()) {
        TweenUtils::FadeTo(*arrows, alpha, ARROWS_ANIM_TIME, engine::Ease::Linear);
    }
}

// Plays the entry with Locked set, so that updates can't move the views while they are still
// scaling in. The lock is released in the chain's last step, followed by a check for updates that
// came in meanwhile.
void OfferPassWindow::StartAnim()
{
    Locked = true;
    if (_title) {
        engine::Transform& title = _title->GetGameObject().GetTransform();
        // Set to zero before the tween starts, so that the title grows from nothing.
        title.SetLocalScale({0, 0, 0});
        TweenUtils::ScaleTo(title, {1, 1, 1}, TITLE_ANIM_IN_TIME).SetEase(engine::Ease::OutBack);
    }
    std::vector<engine::Promise<void>> shows;
    // One view shows for each threshold, in slot order.
    const std::size_t shown = std::min(_offer->Thresholds.size(), _offerItems.size());
    for (std::size_t index = 0; index < shown; ++index) {
        if (OPItem* view = _offerItems[index].Get()) {
            // The delay grows with the index and starts at one full step: the first view waits one
            // delay, the third waits three.
            shows.push_back(view->DoShowScaleAnim(static_cast<float>(index + 1) * THRESHOLD_ANIM_IN_DELAY));
        }
    }
    SetArrows(0);
    engine::Handle<OfferPassWindow> self(this);
    engine::Promise<void>::All(shows)
        .Then([] { return PassWait(ARROWS_ANIM_TIME); })
        .Then([self] { return PassAlive(self); })
        .Then([self] {
            self->FadeArrows(1);
            self->Locked = false;
            self->CheckUpdate();
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

// Starts an update sequence if a view needs one. Completed steps animate first, then opened ones;
// freed views take new steps, the row moves, and changed views are redrawn. The order matters: a
// view must finish showing its old step before it is given another one.
void OfferPassWindow::CheckUpdate()
{
    if (Locked || _offer == nullptr) {
        return;
    }
    const bool needs = std::any_of(_offerItems.begin(), _offerItems.end(),
        [](const engine::Handle<OPItem>& view) { return view && view->NeedUpdate(); });
    if (!needs) {
        return;
    }
    // Set before the wait for the server, since another update may arrive while the data is still
    // on its way.
    Locked = true;
    engine::Handle<OfferPassWindow> self(this);
    WaitServerData()
        .Then([self] { return PassAlive(self); })
        .Then([self] { return self->AnimateStates(true); })
        .Then([self] { return PassAlive(self); })
        .Then([self] { return self->AnimateStates(false); })
        .Then([self] { return PassAlive(self); })
        .Then([self] {
            // Only data is handed over here; the new steps get their places in MoveThresholds and
            // their content in UpdateDirtyThresholds.
            self->ReinitCompletedThresholds();
            self->FadeArrows(0);
            return PassWait(ARROWS_ANIM_TIME);
        })
        .Then([self] { return PassAlive(self); })
        .Then([self] { return self->MoveThresholds(); })
        .Then([self] { return PassAlive(self); })
        .Then([self] { return self->UpdateDirtyThresholds(); })
        .Then([self] { return PassAlive(self); })
        .Then([self] {
            self->FadeArrows(1);
            // Counts sequences that reached their end; a rejected one skips this line.
            ++self->_finishedSequences;
        })
        .Finally([self] {
            // Runs after a failure as well, so a rejected step can't leave the window locked.
            // CheckUpdate then starts over if some view still needs an update and otherwise
            // returns at once.
            if (OfferPassWindow* window = self.Get()) {
                window->Locked = false;
                window->CheckUpdate();
            }
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> OfferPassWindow::WaitServerData()
{
    engine::Promise<void> enough = _offer->WaitForMinThresholdsCount();
    // The loader is shown only for a real wait; data that is already there goes on without a flash
    // of it.
    if (enough.IsPending()) {
        if (::Loader* loader = Game::Loader()) {
            loader->ShowByPromise(enough);
        }
    }
    return enough;
}

// Animates the visible views whose calculated state is the wanted one: Completed for true, Opened
// for false. The sequence calls it twice, so openings start after the completions have finished.
engine::Promise<void> OfferPassWindow::AnimateStates(bool completed)
{
    std::vector<engine::Promise<void>> animations;
    for (const auto& view : _offerItems) {
        if (view && view->Threshold != nullptr && view->GetGameObject().ActiveSelf()) {
            const OPStates state = view->StateCalculate();
            if (state == (completed ? OPStates::Completed : OPStates::Opened)) {
                animations.push_back(view->UpdateState(false));
            }
        }
    }
    return engine::Promise<void>::All(animations);
}

// Gives steps that have no view yet to views that are spare or whose step is completed. If the
// views hold A, B and C, A is completed and the offer now lists B, C and D, then D goes to A's
// view. The moving position in unshown keeps a step from being given to two views.
void OfferPassWindow::ReinitCompletedThresholds()
{
    std::vector<std::shared_ptr<UserOfferPassThreshold>> unshown;
    for (const auto& [id, threshold] : _offer->Thresholds) {
        const bool shown = std::any_of(_offerItems.begin(), _offerItems.end(),
            [&threshold](const engine::Handle<OPItem>& view) { return view && view->Threshold == threshold; });
        if (!shown) {
            unshown.push_back(threshold);
        }
    }
    auto next = unshown.begin();
    for (const auto& view : _offerItems) {
        if (next == unshown.end()) {
            break;
        }
        // A spare view (no step yet) takes a step the same way a taken one does.
        if (view && (view->Threshold == nullptr || view->Threshold->Completed())) {
            view->Init(*this, *next, false);
            ++next;
        }
    }
}

// Brings the row to its new order. Dirty views shrink away and reappear at their slot without
// sliding; the others slide there, and the returned promise waits for both kinds.
engine::Promise<void> OfferPassWindow::MoveThresholds()
{
    std::vector<engine::Promise<void>> moves;
    for (const auto& view : _offerItems) {
        if (!view) {
            continue;
        }
        if (view->Dirty) {
            engine::Handle<OPItem> moved(view.Get());
            engine::Handle<OfferPassWindow> self(this);
            // The slot is looked up after the shrinking, so the jump itself is not seen. Both
            // handles are tested because the window or the view may be gone by then.
            moves.push_back(view->DoHideScaleAnim(0).Then([self, moved] {
                if (self.Get() != nullptr && moved.Get() != nullptr) {
                    self->PlaceAtSlot(*moved, true, 0, nullptr);
                }
            }));
            continue;
        }
        const auto slot = view->Threshold != nullptr ? SlotOf(*view->Threshold) : std::nullopt;
        // The delay rises with the slot, so the row moves one view after another: if the divisor
        // were 4, slot 2 would start at 0.5. A view without a slot is hidden by PlaceAtSlot.
        PlaceAtSlot(*view, false, slot ? static_cast<float>(*slot) / UserOfferPass::NEED_SHOW_THRESHOLDS : 0, &moves);
    }
    // Sets a lower limit for the whole step: with as many views as the divisor it lasts at least
    // one second, even if nothing moves.
    moves.push_back(PassWait(static_cast<float>(_offerItems.size()) / UserOfferPass::NEED_SHOW_THRESHOLDS));
    return engine::Promise<void>::All(moves);
}

engine::Promise<void> OfferPassWindow::UpdateDirtyThresholds()
{
    std::vector<engine::Promise<void>> shows;
    for (const auto& view : _offerItems) {
        if (view && view->NeedUpdate()) {
            // The content is replaced while the view is still shrunk by MoveThresholds, then the
            // view is put in place and scaled in, so the old step isn't seen at the new slot.
            view->UpdateContentIfDirty();
            PlaceAtSlot(*view, true, 0, nullptr);
            shows.push_back(view->DoShowScaleAnim(0));
        }
    }
    return engine::Promise<void>::All(shows);
}

// Needs both the flag and an active object. A bubble that is fading out is still active but
// already counts as closed, so a click at that time opens it again.
bool OfferPassWindow::BubbleShown() const { return _bubbleOpen && _prizeHintObject && _prizeHintObject->ActiveSelf(); }

// Opens the bubble for a group, or closes it when the same group is clicked again. Another group
// first closes the open bubble, so the toggle at the end opens it with the new prizes.
void OfferPassWindow::TurnBubble(engine::GameObject* hintPosition, const OfferPassItemGroup& group)
{
    // Groups are compared by address, so an equal group stored elsewhere counts as a new one and
    // is rebuilt.
    if (&group != _lastGroup) {
        ToggleBubbleOff();
        _lastGroup = &group;
        RefreshBubble(group);
    }
    // Placed only while closed, so that a bubble about to fade out does not jump. The new prizes
    // are laid out by now, and KeepBubbleInPanel depends on their width.
    if (!BubbleShown() && hintPosition != nullptr && _prizeHintObject) {
        _prizeHintObject->GetTransform().SetPosition(hintPosition->GetTransform().Position());
        KeepBubbleInPanel();
    }
    ToggleBubble();
}

void OfferPassWindow::ToggleBubble()
{
    // Dropping the old countdown gives a reopened bubble its full time.
    _closePanelPromise.Dispose();
    const bool showing = !BubbleShown();
    FadeBubble(showing);
    if (showing) {
        engine::Handle<OfferPassWindow> self(this);
        // The interval would repeat, but ToggleBubbleOff disposes it at its first tick.
        _closePanelPromise = engine::FrameStreams::Interval(HINT_CLOSE_TIME, [self] {
            if (OfferPassWindow* window = self.Get()) {
                window->ToggleBubbleOff();
            }
        });
    }
}

void OfferPassWindow::ToggleBubbleOff()
{
    _closePanelPromise.Dispose();
    if (BubbleShown()) {
        FadeBubble(false);
    }
}

void OfferPassWindow::FadeBubble(bool shown)
{
    // Set before the fade begins, since the completion handler reads it to tell whether the bubble
    // should still be hidden.
    _bubbleOpen = shown;
    // Stops an earlier fade, so that two tweens don't pull the same alpha in opposite directions.
    _bubbleFade.Kill();
    engine::GameObject* bubble = _prizeHintObject.Get();
    if (bubble == nullptr) {
        return;
    }
    auto* group = bubble->GetComponent<engine::CanvasGroup>();
    auto& fading = group != nullptr ? *group : bubble->AddComponent<engine::CanvasGroup>();
    if (shown) {
        // Made transparent before it is activated, so that it doesn't flash at full strength ahead
        // of the fade.
        fading.SetAlpha(0);
        bubble->SetActive(true);
    }
    engine::Handle<OfferPassWindow> self(this);
    _bubbleFade = TweenUtils::FadeTo(fading, shown ? 1.0f : 0.0f, PASS_BUBBLE_FADE, engine::Ease::Linear);
    // A bubble faded out is hidden, unless it was turned on again meanwhile.
    _bubbleFade.OnComplete([self] {
        if (OfferPassWindow* window = self.Get(); window != nullptr && !window->_bubbleOpen) {
            WindowLayout::SetActive(window->_prizeHintObject.Get(), false);
        }
    });
}

void OfferPassWindow::OnWindowClick()
{
    if (BubbleShown()) {
        ToggleBubble();
    }
}

void OfferPassWindow::OnPointerClick(engine::PointerEventData& eventData)
{
    if (!BubbleShown()) {
        return;
    }
    // BubbleShown above guarantees that the object exists. A click within the bubble keeps it
    // open; one outside closes it.
    const auto& bubble = engine::RectTransform::Ensure(*_prizeHintObject);
    const auto* canvas = bubble.GetComponentInParent<engine::Canvas>();
    if (!bubble.ContainsScreenPoint(eventData.Position, canvas != nullptr ? canvas->EventCamera() : nullptr)) {
        ToggleBubble();
    }
}

// Centres the cells in one row and fits the bubble around them. Three cells stand at -96, 0 and 96
// in a container 288 wide and a bubble 312 wide; two stand at -48 and 48.
void OfferPassWindow::LayoutBubble()
{
    engine::GameObject* container = _prizeHintContainer.Get();
    if (container == nullptr || !_prizeHintObject) {
        return;
    }
    const auto cells = container->Children();
    float place = -(static_cast<float>(cells.size()) - 1) / 2;
    for (engine::GameObject* cell : cells) {
        engine::RectTransform::Ensure(*cell).SetAnchoredPosition({place * PASS_BUBBLE_CELL, 0});
        place += 1;
    }
    // An empty group still gets the width of one cell: 96 for the container and 120 for the
    // bubble.
    const float width = static_cast<float>(std::max<std::size_t>(cells.size(), 1)) * PASS_BUBBLE_CELL;
    auto& area = engine::RectTransform::Ensure(*container);
    area.SetSizeDelta({width, area.SizeDelta().y});
    auto& bubble = engine::RectTransform::Ensure(*_prizeHintObject);
    bubble.SetSizeDelta({width + 2 * PASS_BUBBLE_MARGIN, bubble.SizeDelta().y});
}

void OfferPassWindow::KeepBubbleInPanel()
{
    auto& bubble = engine::RectTransform::Ensure(*_prizeHintObject);
    engine::GameObject* panel = _prizeHintObject->Parent();
    if (panel == nullptr) {
        return;
    }
    const engine::Vector2 room = engine::RectTransform::Ensure(*panel).SizeDelta();
    const engine::Vector2 size = bubble.SizeDelta();
    // Half the free width, as the position is taken from the panel's centre. A panel of 600 and a
    // bubble of 312 allow -144 to 144, so 200 becomes 144. A bubble wider than the panel gives 0,
    // which also keeps the clamp's limits in order.
    const float half = std::max(0.0f, (room.x - size.x) / 2);
    engine::Vector2 at = bubble.AnchoredPosition();
    at.x = std::clamp(at.x, -half, half);
    bubble.SetAnchoredPosition(at);
}

// Rebuilds the cells for a group. A prize with an entity id gets the entity's icon and a hint but
// no count; the others go through the item view with their count. The layout comes last because it
// counts the finished cells.
void OfferPassWindow::RefreshBubble(const OfferPassItemGroup& group)
{
    engine::GameObject* container = _prizeHintContainer.Get();
    if (container == nullptr || !_prizeHintPrefab) {
        return;
    }
    // At once, not at the frame's end: the new group's row is laid out from the container's children.
    for (engine::GameObject* child : container->Children()) {
        engine::Object::DestroyImmediate(child);
    }
    for (const SubjectCount& prize : group.Items) {
        engine::GameObject& made = _prizeHintPrefab->Instantiate(container);
        ItemCountView& cell = TrainLayout::Cell(made);
        if (prize.EntityId) {
            const auto entity = Game::Static != nullptr && Game::Static->Entities != nullptr
                ? Game::Static->Entities->Get(*prize.EntityId)
                : nullptr;
            if (entity == nullptr) {
                continue;
            }
            if (cell.icon) {
                // The image is made transparent but stays active, since the entity's icon is
                // placed inside its rect and its object carries the hint.
                cell.icon->SetColor({1, 1, 1, 0});
                IconPlacer::InstantiateEntityIconInsideRect(
                    engine::RectTransform::Ensure(cell.icon->GetGameObject()), entity.get(), 1, PASS_ENTITY_BORDER)
                    .Done([](const auto&) {}, [](const std::exception_ptr&) {});
            }
            WindowLayout::SetActive(cell.count ? &cell.count->GetGameObject() : nullptr, false);
            if (cell.icon) {
                OPItem::LoadHint(cell.icon->GetGameObject(), entity->Name(), entity->Description());
            }
            continue;
        }
        const ItemCount item(prize.ItemId.value_or(0), prize.Count);
        cell.SetItemCount(item).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        // An item that can't be found gets no hint, as its name and description come from the item
        // itself.
        if (const auto known = item.GetItem(); known != nullptr && cell.icon) {
            OPItem::LoadHint(cell.icon->GetGameObject(), known->Name(), known->GetDescNeedFor());
        }
    }
    LayoutBubble();
}

// Drops the listener and the timer before the base class closes, so that neither an update nor a
// tick reaches a closing window. Chains already running stop at their next PassAlive check once
// the window is gone.
void OfferPassWindow::Close()
{
    _offerListener.Dispose();
    _timer.Dispose();
    AbstractWindow::Close();
}

UserOffer* OfferPassWindow::Offer() const { return _offer.get(); }
