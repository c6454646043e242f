/*
 * Keeps a row of gift views and one slot for the chosen gift in step with a decor, while
 * subclasses supply how a gift looks. KeepDecor() has to succeed before StartTimerAndFill(),
 * because the fill reads _decor unchecked. FillGifts() matches _giftsViews to the offered boxes,
 * and UpdateGiftsPositions() then places each view by its parent, so a gift is always moved by
 * changing its parent first and laying out afterwards. Taps and accepted drops meet in
 * OnGiftClick() and TakeChosenBack(). A tick that finds the time run out asks for a restart, whose
 * answer refills the board. Restart, drag and tween callbacks reach the window through a handle.
 */
#include "UI/Screens/WishTree/WishDecorGiftsWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/RendererExtensions.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayBase.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Utils/SimpleUIDrag.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"
#include "User/WishDecor/UserWishDecor.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/core/Promise.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Board gifts hang from the middle of the board's left edge, so their x is counted from that edge.
// The slot's anchor is its centre, so a target of {0, 0} puts the gift's pivot in the middle.
constexpr engine::Vector2 GIFT_BOARD_ANCHOR{0, 0.5f};
constexpr engine::Vector2 GIFT_SLOT_ANCHOR{0.5f, 0.5f};

void SetGiftsText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    // A label the layout does not have leaves its handle empty and is skipped.
    if (label) {
        label->SetText(text);
    }
}

void ShowGiftsNode(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

// The rotation, in degrees, that turns the up direction towards `direction`.
float ArrowRotationTowards(engine::Vector3 direction)
{
    // The x is negated because positive angles turn counter-clockwise: up (0, 1) gives 0, right
    // (1, 0) gives -90 and left (-1, 0) gives 90.
    return std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
}

// The image that takes the gift's touches: its own, else its icon.
engine::Image* TouchImageOf(engine::RectTransform& view)
{
    if (auto* own = view.GetGameObject().GetComponent<engine::Image>()) {
        return own;
    }
    const auto* items = view.GetGameObject().GetComponent<ItemCountView>();
    return items != nullptr ? items->icon.Get() : nullptr;
}

} // namespace

void WishDecorGiftsWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = Utils::GetChildComponentByName<engine::Text>(root, "titleText");
    hintText = Utils::GetChildComponentByName<engine::Text>(root, "hintText");
    timerText = Utils::GetChildComponentByName<engine::Text>(root, "timerText");
    restartTimerText = Utils::GetChildComponentByName<engine::Text>(root, "restartTimerText");
    chosenRect = Utils::GetChildComponentByName<engine::RectTransform>(root, "chosenRect");
    giftsRect = Utils::GetChildComponentByName<engine::RectTransform>(root, "giftsRect");
    // The empty slot tells what it is for before a gift is dropped into it.
    if (auto* label = Utils::GetChildComponentByName<engine::Text>(root, "chosenLabel")) {
        label->SetText(Game::Localize("wish_tree_your_wish"));
    }
    closeBlockerRect = Utils::GetChildComponentByName<engine::RectTransform>(root, "closeBlockerRect");
    if (auto* pointer = Utils::GetChildComponentByName<engine::RectTransform>(root, "arrow")) {
        arrow = &pointer->GetGameObject();
        // Hidden until OnDragStart() finds a target for it.
        arrow->SetActive(false);
    }
    if (auto* close = Utils::GetChildComponentByName<engine::RectTransform>(root, "closeBtn")) {
        close->GetGameObject().AddComponent<BasicButton>().onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    if (auto* outside = Utils::GetChildComponentByName<engine::RectTransform>(root, "UIBlock")) {
        outside->GetGameObject().AddComponent<WindowCloser>().ParentWindow = this;
    }
}

bool WishDecorGiftsWindow::KeepDecor(std::shared_ptr<UserWishDecor> decor)
{
    _decor = std::move(decor);
    // The state is read only after the null test. On false the caller has to stop, since
    // ShowNames() and FillGifts() dereference _decor.
    if (_decor == nullptr || _decor->State == WishDecorState::End) {
        Close();
        return false;
    }
    return true;
}

void WishDecorGiftsWindow::ShowNames()
{
    const Entity* entity = _decor->DecorEntity();
    SetGiftsText(titleText, entity != nullptr ? entity->Name() : std::string());
    SetGiftsText(hintText, entity != nullptr ? entity->Description() : std::string());
}

void WishDecorGiftsWindow::StartTimerAndFill()
{
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // The first tick runs by hand, so the labels are filled at once and not a second later.
    OnTimer();
    FillGifts();
}

void WishDecorGiftsWindow::OnTimer()
{
    if (_decor == nullptr) {
        return;
    }
    const std::int64_t left = _decor->RestartTimeLeft();
    SetGiftsText(restartTimerText, Game::Localize("wish_tree_restart_time", {RestartTimeParameter(left)}));
    SetGiftsText(timerText, _decor->TimeLeftString());
    // Goes on only when no restart is under way and either less than one second is left or the
    // decor has ended. With left = 1 and the decor not ended it returns; with left = 0 it asks,
    // and it asks again on later ticks for as long as both conditions hold.
    if (_decor->Restarting() || (left >= 1 && !_decor->Ended())) {
        return;
    }
    // The answer may come after the window is gone, so the callback holds a handle and not `this`.
    engine::Handle<WishDecorGiftsWindow> self(this);
    _decor->TryRestart([self] {
        if (WishDecorGiftsWindow* window = self.Get()) {
            window->OnRestarted();
        }
    });
}

void WishDecorGiftsWindow::OnRestarted()
{
    // The handle still finds a window that is closing, because Close() leaves the timer to
    // OnDestroy(). Such a window must not be refilled or closed twice.
    if (IsClosing() || WasClose()) {
        return;
    }
    if (_decor->State == WishDecorState::End) {
        Close();
        return;
    }
    FillGifts();
}

std::string WishDecorGiftsWindow::RestartTimeParameter(std::int64_t seconds) const
{
    return TextFormatting::GetNumericTime(seconds, true, true);
}

// FillGifts() walks this reference while it builds views, so an override has to return a map that
// outlives the call, not a temporary.
const WishDecorGiftsWindow::Boxes& WishDecorGiftsWindow::OfferedBoxes() const { return _decor->Boxes; }

// Safe to repeat on a filled board: views are reused by box number, and the hints and click
// handlers of the last fill are dropped before new ones are added. The order matters at the end,
// where views that are no longer offered go before the layout, which counts the board's children.
void WishDecorGiftsWindow::FillGifts()
{
    if (!giftsRect || !chosenRect) {
        return;
    }
    SetBoardWidth();
    // 0 stands for no choice, which is why IsChosenGift() asks for _chosen > 0. The hook that
    // follows already sees the new value.
    _chosen = _decor->Selected.value_or(0);
    OnChoiceRead();
    engine::GameObject& board = giftsRect->GetGameObject();
    for (const auto& [number, box] : OfferedBoxes()) {
        // The handle is empty if the view was destroyed elsewhere, and the gift is then made anew
        // under the same number.
        engine::RectTransform* view = _giftsViews.contains(number) ? _giftsViews.at(number).Get() : nullptr;
        if (view == nullptr) {
            view = MakeGiftView(board);
            if (view == nullptr) {
                continue;
            }
            // Named by its box, so scripts and tests reach each gift.
            view->GetGameObject().SetName("gift" + std::to_string(number));
            // Done only for a new view; a reused one keeps its drag.
            HookDrag(*view);
            _giftsViews.insert_or_assign(number, view);
        }
        for (HintDisplayBase* display : view->GetGameObject().GetComponents<HintDisplayBase>()) {
            engine::Object::DestroyImmediate(display);
        }
        ShowBox(*view, box);
        auto* button = view->GetGameObject().GetComponent<BasicButton>();
        if (button == nullptr) {
            button = &view->GetGameObject().AddComponent<BasicButton>();
        }
        // Without the clear, a gift filled twice would run OnGiftClick() twice for one tap: the
        // first call would choose it and the second, finding it chosen, would take it back.
        button->onClick().Clear();
        button->onClick().Subscribe([this, gift = number](engine::Unit) { OnGiftClick(gift); });
        if (number == _chosen) {
            SetParentAtIndex(view->GetGameObject(), chosenRect->GetGameObject(), -1);
        } else {
            // The box number serves as the sibling index. It sets only the order among the board's
            // children; the x of a gift follows its place in _giftsViews.
            SetParentAtIndex(view->GetGameObject(), board, number);
        }
    }
    if (engine::RectTransform* giftTemplate = GiftTemplate()) {
        giftTemplate->GetGameObject().SetActive(false);
    }
    RemoveViewsNotOffered();
    UpdateGiftsPositions(true);
}

// A view of a box the cycle no longer has would send a box the server does not know.
void WishDecorGiftsWindow::RemoveViewsNotOffered()
{
    // Also drops entries whose view is dead and could not be made again, so an empty handle does
    // not stay in the map after a fill.
    erase_if(_giftsViews, [this](const auto& entry) {
        if (OfferedBoxes().contains(entry.first) && entry.second) {
            return false;
        }
        if (entry.second) {
            // Destroyed at once, so the gift no longer counts as a child when
            // UpdateGiftsPositions() divides the free space.
            engine::Object::DestroyImmediate(&entry.second->GetGameObject());
        }
        return true;
    });
}

void WishDecorGiftsWindow::HookDrag(engine::RectTransform& view)
{
    auto* drag = view.GetGameObject().GetComponent<SimpleUIDrag>();
    if (drag == nullptr) {
        drag = &view.GetGameObject().AddComponent<SimpleUIDrag>();
    }
    drag->dragRect = &GetGameObject();
    drag->TweenTime = tweenTime;
    engine::Handle<WishDecorGiftsWindow> self(this);
    drag->DragBeginEvent = [self](engine::GameObject& object) {
        if (WishDecorGiftsWindow* window = self.Get()) {
            window->OnDragStart(object);
        }
    };
    // The answer tells the drag whether the drop was taken. A window that is gone refuses it.
    drag->DragEndEvent = [self](engine::GameObject& object) {
        WishDecorGiftsWindow* window = self.Get();
        return window != nullptr && window->OnDragEnd(object);
    };
}

void WishDecorGiftsWindow::SetBoardWidth()
{
    const engine::RectTransform* giftTemplate = GiftTemplate();
    // Counts the offered boxes, not the gifts on the board, so the width stays the same when a
    // gift moves to the slot. With 3 gifts of width 100 and both padding and spacing 20 it is 40 +
    // 300 + 80 = 420.
    const auto count = static_cast<float>(OfferedBoxes().size());
    const float giftWidth = giftTemplate != nullptr ? giftTemplate->Size().x : 0;
    const float width = 2 * giftsPadding + giftWidth * count + giftsSpacing * (count + 1);
    for (engine::RectTransform* strip : {giftsRect.Get(), closeBlockerRect.Get()}) {
        if (strip != nullptr) {
            strip->SetSizeWithCurrentAnchors(0, width);
        }
    }
    if (giftsRect) {
        // UpdateGiftsPositions() reads the board's size right after this in a fill, so the layout
        // cannot wait for its usual pass.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*giftsRect);
    }
}

// The gap unit counts every child of the board, the hidden template among them,
// so the row keeps a gap at both ends.
void WishDecorGiftsWindow::UpdateGiftsPositions(bool instant)
{
    // Killing the old sequence fires its OnKill handler, which makes the gifts touchable. The lock
    // further down therefore has to come after this line.
    _moveSequence.Kill();
    _moveSequence = engine::Sequence::Create();
    const engine::GameObject& board = giftsRect->GetGameObject();
    const engine::RectTransform* giftTemplate = GiftTemplate();
    const float boardWidth = giftsRect->Size().x;
    const auto onBoard = static_cast<float>(board.ChildCount());
    const float giftWidth = giftTemplate != nullptr ? giftTemplate->Size().x : 0;
    // Shares the space left by the gifts among the gaps; the hidden template makes the child count
    // one more than the gifts. On a board 420 wide with 3 gifts of width 100 this is (420 - 40 -
    // 300) / 4 = 20. With one gift in the slot it is (420 - 40 - 200) / 3 = 60, so the remaining
    // two spread out.
    const float unit = onBoard > 0 ? (boardWidth - 2 * giftsPadding - giftWidth * (onBoard - 1)) / onBoard : 0;
    float place = 1;
    for (const auto& [number, handle] : _giftsViews) {
        engine::RectTransform* view = handle.Get();
        const engine::GameObject* parent = view != nullptr ? view->GetGameObject().Parent() : nullptr;
        if (parent == &board) {
            // The centre of the gift at this place: `place` gaps, the padding, the full widths
            // before it and half its own. With unit 20, padding 20 and width 100 the centres are
            // 90, 210 and 330. The sum takes all gifts to be equally wide.
            const float x = unit * place + giftsPadding + view->Size().x * 0.5f * (2 * place - 1);
            PlaceGift(*view, GIFT_BOARD_ANCHOR, {x, BOARD_GIFT_Y}, false, instant);
            ++place;
        } else if (parent == &chosenRect->GetGameObject()) {
            PlaceGift(*view, GIFT_SLOT_ANCHOR, {0, 0}, true, instant);
        }
    }
    // Touches stay off until the sequence completes or is killed. An instant layout inserts no
    // tweens and still relies on the same handlers to turn them on again.
    SetItemsTouchable(false);
    engine::Handle<WishDecorGiftsWindow> self(this);
    const auto touchable = [self] {
        if (WishDecorGiftsWindow* window = self.Get()) {
            window->SetItemsTouchable(true);
        }
    };
    _moveSequence.OnComplete(touchable).OnKill(touchable).SetLink(LifeToken()).Play();
}

void WishDecorGiftsWindow::PlaceGift(
    engine::RectTransform& view, engine::Vector2 anchor, engine::Vector2 target, bool chosen, bool instant)
{
    // New anchors change what the anchored position is measured from, so the world position is put
    // back. The tween then starts where the player last saw the gift.
    const engine::Vector3 world = view.Position();
    view.SetAnchors(anchor, anchor);
    view.SetPosition(world);
    const std::optional<engine::Vector3> scale = GiftScale(chosen);
    if (instant) {
        view.SetAnchoredPosition(target);
        if (scale) {
            view.SetLocalScale(*scale);
        }
        return;
    }
    // A gift can be destroyed by a refill during its move, so the tween looks it up through a
    // handle at each step.
    engine::Handle<engine::RectTransform> gift(&view);
    _moveSequence.Insert(0,
        engine::Tween::To([gift] { return gift ? gift->AnchoredPosition() : engine::Vector2{}; },
            [gift](engine::Vector2 position) {
                if (gift) {
                    gift->SetAnchoredPosition(position);
                }
            },
            target, tweenTime));
    if (scale) {
        _moveSequence.Insert(0,
            engine::Tween::To([gift] { return gift ? gift->LocalScale() : engine::Vector3{1, 1, 1}; },
                [gift](engine::Vector3 value) {
                    if (gift) {
                        gift->SetLocalScale(value);
                    }
                },
                *scale, tweenTime));
    }
}

std::optional<engine::Vector3> WishDecorGiftsWindow::GiftScale(bool) const { return std::nullopt; }

void WishDecorGiftsWindow::SetItemsTouchable(bool touchable)
{
    for (const auto& [number, handle] : _giftsViews) {
        // Gifts with no image to take touches are passed over.
        engine::Image* image = handle ? TouchImageOf(*handle) : nullptr;
        if (image != nullptr) {
            image->SetRaycastTarget(touchable);
        }
    }
}

void WishDecorGiftsWindow::SetParentAtIndex(engine::GameObject& child, engine::GameObject& parent, int index)
{
    // The gift stays where it is on screen, and UpdateGiftsPositions() slides it from there to its
    // new place.
    child.SetParent(&parent, true);
    if (index >= 0) {
        child.SetSiblingIndex(index);
    }
}

void WishDecorGiftsWindow::OnGiftClick(int index)
{
    // A tap on the gift in the slot undoes the choice.
    if (IsChosenGift(index)) {
        TakeChosenBack();
        return;
    }
    // A swap sends only the new choice. With gift 2 chosen and gift 5 tapped, 2 returns to the
    // board, 5 takes the slot and the decor gets SelectBox(5), with no RemoveGift() in between.
    if (_chosen > 0) {
        MoveToBoard(_chosen);
    }
    _chosen = index;
    MoveToChosen(index);
    UpdateGiftsPositions(false);
    SelectGift(index);
    OnGiftChosen(index);
}

void WishDecorGiftsWindow::TakeChosenBack()
{
    // The hook is told here and not in RemoveGift(), so a direct call to RemoveGift() does not
    // count as the player's own move.
    RemoveGift();
    OnGiftTakenBack();
}

void WishDecorGiftsWindow::RemoveGift()
{
    // The old number is needed to find the view, so _chosen is cleared only after the move.
    if (_chosen > 0) {
        MoveToBoard(_chosen);
    }
    _chosen = 0;
    UpdateGiftsPositions(false);
    _decor->RemoveGift();
}

void WishDecorGiftsWindow::SelectGift(int index) { _decor->SelectBox(index); }

void WishDecorGiftsWindow::MoveToBoard(int number)
{
    if (engine::RectTransform* view = _giftsViews.contains(number) ? _giftsViews.at(number).Get() : nullptr) {
        SetParentAtIndex(view->GetGameObject(), giftsRect->GetGameObject(), number);
    }
}

void WishDecorGiftsWindow::MoveToChosen(int number)
{
    if (engine::RectTransform* view = _giftsViews.contains(number) ? _giftsViews.at(number).Get() : nullptr) {
        SetParentAtIndex(view->GetGameObject(), chosenRect->GetGameObject(), -1);
    }
}

std::optional<int> WishDecorGiftsWindow::NumberOf(const engine::GameObject& object) const
{
    // Matched by address, as the views carry no number apart from their object name.
    for (const auto& [number, handle] : _giftsViews) {
        if (handle && &handle->GetGameObject() == &object) {
            return number;
        }
    }
    return std::nullopt;
}

engine::RectTransform* WishDecorGiftsWindow::ChosenArea() const
{
    // Drops are tested against the slot's parent, not against the slot itself.
    engine::GameObject* area = chosenRect ? chosenRect->GetGameObject().Parent() : nullptr;
    return area != nullptr ? &engine::RectTransform::Ensure(*area) : nullptr;
}

void WishDecorGiftsWindow::OnDragStart(engine::GameObject& object)
{
    const std::optional<int> number = NumberOf(object);
    const engine::RectTransform* area = ChosenArea();
    if (!number || area == nullptr) {
        return;
    }
    // A gift from the board is pointed to the slot's area; the chosen gift is pointed from that
    // area to a random gift on the board.
    if (!IsChosenGift(*number)) {
        const engine::RectTransform& gift = engine::RectTransform::Ensure(object);
        ShowArrow(gift, gift.WorldCorners()[1].y, *area);
        return;
    }
    std::vector<engine::RectTransform*> onBoard;
    for (const auto& [other, handle] : _giftsViews) {
        if (handle && handle->GetGameObject().Parent() != &chosenRect->GetGameObject()) {
            onBoard.push_back(handle.Get());
        }
    }
    if (const engine::RectTransform* target = Utils::RandomElement(onBoard)) {
        ShowArrow(*area, area->WorldCorners()[0].y, *target);
    }
}

void WishDecorGiftsWindow::ShowArrow(const engine::RectTransform& origin, float edgeY, const engine::RectTransform& target)
{
    if (!arrow) {
        return;
    }
    engine::Transform& pointer = arrow->GetTransform();
    // The direction is taken between the two positions, while the arrow itself stands at the
    // height of the given edge and keeps its own depth.
    const engine::Vector3 from = origin.Position();
    pointer.SetPosition({from.x, edgeY, pointer.Position().z});
    pointer.SetRotation(ArrowRotationTowards(target.Position() - from));
    arrow->SetActive(true);
    // The restart label gives way to the arrow, and HideArrow() brings it back.
    ShowGiftsNode(restartTimerText.Get(), false);
}

void WishDecorGiftsWindow::HideArrow()
{
    if (arrow) {
        arrow->SetActive(false);
    }
    ShowGiftsNode(restartTimerText.Get(), true);
}

// The arrow goes with every drop, taken or refused, so it never outlives the drag.
bool WishDecorGiftsWindow::OnDragEnd(engine::GameObject& object)
{
    HideArrow();
    // Once the time is out or the decor has ended, no choice may be changed, so the drop is
    // refused before the gift is even looked up.
    if (_decor == nullptr || _decor->RestartTimeLeft() == 0 || _decor->Ended()) {
        return false;
    }
    const std::optional<int> number = NumberOf(object);
    if (!number) {
        return false;
    }
    const engine::RectTransform& gift = engine::RectTransform::Ensure(object);
    if (IsChosenGift(*number)) {
        // The chosen gift counts only over the board and a board gift only over the slot's area.
        // Any other drop falls through to the refusal below.
        if (Touches(gift, *giftsRect)) {
            TakeChosenBack();
            return true;
        }
    } else if (const engine::RectTransform* area = ChosenArea(); area != nullptr && Touches(gift, *area)) {
        OnGiftClick(*number);
        return true;
    }
    BlockTouchesForReturn();
    return false;
}

bool WishDecorGiftsWindow::Touches(const engine::RectTransform& gift, const engine::RectTransform& area) const
{
    return RendererExtensions::IsVisibleIn(gift, area);
}

// No gift can be touched while the refused one slides back.
void WishDecorGiftsWindow::BlockTouchesForReturn()
{
    // A wait still running is ended first, or its unlock would come too early. If a second refusal
    // followed the first by 0.2 seconds, the old wait would unlock at 0.3 while the second gift
    // slides until 0.5.
    TerminateTouchWait();
    SetItemsTouchable(false);
    engine::Promise<void> wait;
    _makeTouchablePromise = wait;
    // The delay cannot be called back, so it may end after TerminateTouchWait() has rejected the
    // promise; ResolveOnce() is used for that case.
    Utils::Wait(tweenTime).Done([wait] { Utils::ResolveOnce(wait); });
    engine::Handle<WishDecorGiftsWindow> self(this);
    wait.Then([self] {
            if (WishDecorGiftsWindow* window = self.Get()) {
                window->SetItemsTouchable(true);
            }
        })
        .Catch([](const std::exception_ptr& error) {
            GameLogger::warning("[WishDecorGiftsWindow] The touch wait was ended: " + engine::DescribeException(error));
        });
}

void WishDecorGiftsWindow::TerminateTouchWait()
{
    // Rejecting skips the unlock and ends in the logged warning. A wait that has already settled
    // is only forgotten.
    if (_makeTouchablePromise && _makeTouchablePromise->IsPending()) {
        _makeTouchablePromise->Reject(std::make_exception_ptr(std::runtime_error("[WishDecorGiftsWindow] touch wait ended")));
    }
    _makeTouchablePromise.reset();
}

void WishDecorGiftsWindow::Close()
{
    TerminateTouchWait();
    AbstractWindow::Close();
}

void WishDecorGiftsWindow::OnDestroy()
{
    // The timer's callback holds a bare `this`, so it has to stop before the window is gone.
    _timer.Dispose();
    _moveSequence.Kill();
    AbstractWindow::OnDestroy();
}

void WishDecorGiftsWindow::PlaceHint(HintDisplayBase& display, const engine::RectTransform& view)
{
    // The pivot is the hint's bottom centre, raised by half the gift's height in whole units: a
    // gift 75 high gives trunc(37.5) = 37.
    display.SetPosition(DisplayPosition::Mouse)
        .SetDisplayPivot(0.5f, 0)
        .SetStaticOffset(0, std::trunc(view.Size().y * 0.5f))
        .SetDelayAppear(true)
        .SetDelayHide(false);
}

void WishDecorGiftsWindow::AttachItemHint(engine::RectTransform& view, std::shared_ptr<Item> item)
{
    PlaceHint(HintBuilder::SetupOnMouseEnterOrDownHint<ItemDescriptionHintBubble>(view.GetGameObject(),
                  [item = std::move(item)](ItemDescriptionHintBubble& hint) { hint.SetData(item); }),
        view);
}
