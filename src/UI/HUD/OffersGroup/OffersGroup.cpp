/*
 * Folds and unfolds the strip by moving three values together: the left panel's size, the right
 * panel's scale and the content's width. Collapse and Expand choose the targets and hand them to
 * one animation step, which tweens them or, at zero duration, sets them at once. While the strip
 * is open, a subscription to outside presses folds it, and a visual refresh schedules another
 * expand to fit the new width.
 */
#include "UI/HUD/OffersGroup/OffersGroup.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/Utils/ObservableUtils.h"
#include "User/Offers/IOfferIconTimerData.h"

#include "engine/core/Unit.h"
#include "engine/core/FrameStreams.h"
#include "engine/scene/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

// An icon without data sorts as index 0.
int SortIndexOf(const OfferIcon* icon) { return icon->Data() != nullptr ? icon->Data()->SortIndex() : 0; }

} // namespace

std::vector<OfferIcon*> OffersGroup::HiddenIcons() const
{
    std::vector<OfferIcon*> icons = Icons();
    if (!icons.empty()) {
        icons.erase(icons.begin());
    }
    return icons;
}

bool OffersGroup::NeedShowAlarm() const
{
    const std::vector<OfferIcon*> icons = Icons();
    // The first icon stays visible when folded, so its own alarm makes the badge needless: alarms
    // on icons 1 and 3 give false, an alarm on 3 alone gives true. The empty test also keeps
    // begin() + 1 within the list.
    if (icons.empty() || icons.front()->IsShowedAlarm()) {
        return false;
    }
    return std::any_of(icons.begin() + 1, icons.end(), [](const OfferIcon* icon) { return icon->IsShowedAlarm(); });
}

void OffersGroup::Start()
{
    // Must be read before the forced collapse below sizes this panel to {0, 0}, or Expand would
    // have no size to restore.
    if (panelLeft) {
        btnDefaultSize = panelLeft->SizeDelta();
    }
    if (buttonLeft) {
        _buttons.Add(buttonLeft->onClick().Subscribe([this](engine::Unit) { Collapse(false); }));
    }
    if (buttonRight) {
        _buttons.Add(buttonRight->onClick().Subscribe([this](engine::Unit) { Expand(false); }));
    }
    Collapse(true);
    IconsGroupBase::Start();
}

void OffersGroup::OnDestroy()
{
    clickOut.Dispose();
    _refit.Dispose();
    _buttons.Dispose();
    for (engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    IconsGroupBase::OnDestroy();
}

engine::RectTransform* OffersGroup::ContentRect() const
{
    return panelContent ? panelContent->GetComponent<engine::RectTransform>() : nullptr;
}

void OffersGroup::Collapse(bool force)
{
    clickOut.Dispose();
    _isExpanded = false;
    engine::RectTransform* content = ContentRect();
    // The folded content ends as wide as it is high: a strip 100 high shrinks to 100 wide.
    Animate({0, 0}, {1, 1, 1}, content != nullptr ? content->SizeDelta().y : 0.0f, force ? 0.0f : fadeDuration);
}

void OffersGroup::Expand(bool force)
{
    _isExpanded = true;
    engine::RectTransform* content = ContentRect();
    const float width = content != nullptr ? engine::LayoutUtility::GetPreferredSize(*content, 0) : 0.0f;
    Animate(btnDefaultSize, {0, 0, 0}, width, force ? 0.0f : fadeDuration);
    // Expand also runs on a strip that is already open, so the earlier subscription goes first.
    clickOut.Dispose();
    clickOut = ObservableUtils::DoWhenMouseClickOutsideOfRectOrNotOverUI(
        content, engine::Camera::Main(), [this](float) { Collapse(false); });
}

// Every animation is tied to the life of what it moves.
void OffersGroup::Animate(engine::Vector2 leftSize, engine::Vector3 rightScale, float contentWidth, float duration)
{
    // Old tweens are stopped even for a forced move, or they would go on overwriting the values it
    // sets.
    for (engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
    if (duration <= 0) {
        SetFold(leftSize, rightScale, contentWidth);
        return;
    }
    if (engine::RectTransform* left = panelLeft.Get()) {
        _tweens.push_back(engine::Tween::To([left] { return left->SizeDelta(); },
            [left](engine::Vector2 size) { left->SetSizeDelta(size); }, leftSize, duration)
                              .SetLink(left->LifeToken()));
    }
    if (engine::RectTransform* right = panelRight.Get()) {
        _tweens.push_back(engine::Tween::To([right] { return right->LocalScale(); },
            [right](engine::Vector3 scale) { right->SetLocalScale(scale); }, rightScale, duration)
                              .SetLink(right->LifeToken()));
    }
    if (engine::RectTransform* content = ContentRect()) {
        // Just the width is tweened. The height is read again at each step, so a height set
        // meanwhile survives.
        _tweens.push_back(engine::Tween::To([content] { return content->SizeDelta().x; },
            [content](float width) { content->SetSizeDelta({width, content->SizeDelta().y}); }, contentWidth, duration)
                              .SetLink(content->LifeToken()));
    }
}

void OffersGroup::SetFold(engine::Vector2 leftSize, engine::Vector3 rightScale, float contentWidth)
{
    if (panelLeft) {
        panelLeft->SetSizeDelta(leftSize);
    }
    if (panelRight) {
        panelRight->SetLocalScale(rightScale);
    }
    if (engine::RectTransform* content = ContentRect()) {
        content->SetSizeDelta({contentWidth, content->SizeDelta().y});
    }
}

void OffersGroup::OnUpdate()
{
    if (_isExpanded) {
        // Ended with the group, so the next frame finds it alive.
        _refit.Dispose();
        // Runs once, as the callback drops its own subscription. Dropping any pending one above
        // lets several refreshes before that frame end in a single expand.
        _refit = engine::FrameStreams::EveryFrame([this] {
            _refit.Dispose();
            Expand(false);
        });
    }
    SortIcons();
}

void OffersGroup::SortIcons()
{
    for (OfferIcon* icon : GetSortedOfferIcons()) {
        // Sending icons to the end in ascending order leaves them sorted: indexes 3, 1, 2 are
        // moved as 1, 2, 3. The loop walks a separate list, so reordering the children doesn't
        // disturb it.
        icon->GetGameObject().SetAsLastSibling();
    }
}

std::vector<OfferIcon*> OffersGroup::GetSortedOfferIcons() const
{
    std::vector<OfferIcon*> icons = Icons();
    std::sort(icons.begin(), icons.end(), [](const OfferIcon* a, const OfferIcon* b) { return SortIndexOf(a) < SortIndexOf(b); });
    return icons;
}
