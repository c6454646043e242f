/*
 * Supplies the distances, marks and permissions that the base swiper works with, and optionally
 * ties them to a quest details face. Init stores the face and replaces the swipe callbacks; an
 * allowed swipe then goes through ShowQuestAt, which moves CurrentIndex and fills the same face
 * with the neighbouring quest. CurrentIndex is the state that the permission checks and the paging
 * share.
 */
#include "UI/ControlElements/DragScrollQuestSingleItem.h"

#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestsScreen.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

constexpr float DRAG_SCROLL_ELASTIC = 0.7f;

// Damps long drags more than short ones: 100 gives about 25, and -100 about -25. The sign is
// handled outside the power, since std::pow of a negative base with a fractional exponent is not a
// number.
float DragScrollDefaultFormula(float x)
{
    return x > 0 ? std::pow(x, DRAG_SCROLL_ELASTIC) : -std::pow(-x, DRAG_SCROLL_ELASTIC);
}

} // namespace

DragScrollQuestSingleItem::DragScrollQuestSingleItem() : DistanceFormula(DragScrollDefaultFormula)
{
    CanSwipeToLeft = [] { return true; };
    CanSwipeToRight = [] { return true; };
}

void DragScrollQuestSingleItem::Setup(engine::RectTransform* content, engine::CanvasGroup* canvasGroup,
    float distanceToStart, engine::RectTransform* leftStartPosition, engine::RectTransform* rightStartPosition)
{
    SetContent(content, canvasGroup);
    xDistanceToStart = distanceToStart;
    ContentLeftStartPosition = leftStartPosition;
    ContentRightStartPosition = rightStartPosition;
}

void DragScrollQuestSingleItem::Awake() { CheckStartPosition(); }

void DragScrollQuestSingleItem::Init(QuestInfoPart* infoPanel, bool init)
{
    if (!init || infoPanel == nullptr) {
        return;
    }
    _infoPanel = infoPanel;
    const QuestsScreen* screen = infoPanel->Screen.Get();
    // Without a screen the index is -1, which both swipe checks below refuse.
    CurrentIndex = screen != nullptr ? screen->IndexOfCurrent(infoPanel->Quest.get()) : -1;
    const engine::Handle<DragScrollQuestSingleItem> self(this);
    // Gives -1 once the widget, the face or its screen is gone, so neither check can pass. With
    // three quests, index 0 may only go left, 1 both ways and 2 only right.
    const auto count = [self] {
        const QuestInfoPart* face = self ? self->_infoPanel.Get() : nullptr;
        return face != nullptr && face->Screen ? face->Screen->QuestsCount() : -1;
    };
    CanSwipeToLeft = [self, count] {
        return self && self->InfoPanelReady() && self->CurrentIndex >= 0 && self->CurrentIndex + 1 < count();
    };
    CanSwipeToRight = [self, count] {
        return self && self->InfoPanelReady() && self->CurrentIndex >= 1 && self->CurrentIndex < count();
    };
    OnSwipeToLeft = [self] {
        if (self) {
            self->ShowQuestAt(self->CurrentIndex + 1);
        }
    };
    OnSwipeToRight = [self] {
        if (self) {
            self->ShowQuestAt(self->CurrentIndex - 1);
        }
    };
}

bool DragScrollQuestSingleItem::InfoPanelReady() const
{
    const QuestInfoPart* face = _infoPanel.Get();
    return face != nullptr && face->AnimationFinished;
}

// Does not check the range itself; the CanSwipe callbacks set in Init keep the index within the
// screen's quests.
void DragScrollQuestSingleItem::ShowQuestAt(int index)
{
    CurrentIndex = index;
    QuestInfoPart* face = _infoPanel.Get();
    if (face != nullptr && face->Screen) {
        face->Init(face->Screen.Get(), face->Screen->GetQuest(CurrentIndex), false);
    }
}

bool DragScrollQuestSingleItem::CanFollowDrag() const
{
    // An unbound widget has no entrance to wait for.
    return SingleSwiper::CanFollowDrag() && (!_infoPanel || _infoPanel->AnimationFinished);
}

bool DragScrollQuestSingleItem::AcceptsRelease(bool toLeft, float distance) const
{
    // The comparison is strict and ignores the sign: with a start distance of 100, a release at
    // -100 is refused and one at -101 goes on to the permission check.
    return std::abs(distance) > std::abs(ScaledDistanceToStart()) && SwipeAllowed(toLeft);
}

engine::Vector2 DragScrollQuestSingleItem::MarkPosition(bool left) const
{
    const engine::Handle<engine::RectTransform>& mark = left ? ContentLeftStartPosition : ContentRightStartPosition;
    return mark ? mark->AnchoredPosition() : engine::Vector2{};
}

engine::Tween DragScrollQuestSingleItem::TweenToExit(bool toLeft)
{
    return TweenPosition(MarkPosition(toLeft), ANIMATION_LEAVE_TIME);
}

void DragScrollQuestSingleItem::PlaceForEntry(bool toLeft) { SetContentPosition(MarkPosition(!toLeft)); }
