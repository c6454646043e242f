/*
 * Links the ShowHint flag to a hint's life and feeds the hint its screen point. Raising the flag
 * runs Open, which gets the hint from HintShowAction, copies the placement settings to it and
 * starts placing. LateUpdate then computes the anchor into ScreenDisplayPosition, whose
 * subscription passes it to the hint's UpdatePosition. Lowering the flag, disabling or destroying
 * the element, and the hint's own OnClose all lead to OnHideHint.
 */
#include "UI/Hints/HintDisplayBase.h"

#include "UI/Hints/HintBase.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Utils/Util.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

HintDisplayBase& HintDisplayBase::SetPosition(DisplayPosition pos)
{
    displayPosition = pos;
    return *this;
}

HintDisplayBase& HintDisplayBase::SetPivotPosition(FixPosition pos)
{
    // Copied to the hint in Open, so a change made while a hint is shown takes effect at the next
    // opening. The display offset and pivot work the same way.
    HintFixPosition = pos;
    return *this;
}

HintDisplayBase& HintDisplayBase::SetStaticOffset(float x, float y)
{
    StaticOffset = {x, y, 0.0f};
    return *this;
}

HintDisplayBase& HintDisplayBase::SetRelativePosition(RelativePosition position)
{
    relativePosition = position;
    return *this;
}

HintDisplayBase& HintDisplayBase::SetRelativePosition(RelativePositionX x, RelativePositionY y)
{
    return SetRelativePosition(RelativePosition{x, y});
}

HintDisplayBase& HintDisplayBase::SetDisplayOffset(float x, float y)
{
    displayOffset = engine::Vector2{x, y};
    return *this;
}

HintDisplayBase& HintDisplayBase::SetDisplayPivot(float x, float y)
{
    displayPivot = engine::Vector2{x, y};
    return *this;
}

HintDisplayBase& HintDisplayBase::SetDelayAppear(bool value)
{
    DelayAppear = value;
    return *this;
}

HintDisplayBase& HintDisplayBase::SetDelayHide(bool value)
{
    DelayHide = value;
    return *this;
}

void HintDisplayBase::Awake()
{
    rect = &engine::RectTransform::Ensure(GetGameObject());
    // The first value is skipped so that the initial false does not run the hide path during
    // Awake.
    _showSubscription = ShowHint.SubscribeSkipFirst([this](bool shown) {
        if (shown) {
            Open();
        } else {
            OnHideHint();
        }
    });
    _positionSubscription = ScreenDisplayPosition.Subscribe([this](const std::optional<engine::Vector3>& point) {
        if (HintBase* hint = current.Get()) {
            hint->UpdatePosition(point);
        }
    });
    // Runs last, so derived classes find rect and both subscriptions ready.
    AfterAwake();
}

void HintDisplayBase::LateUpdate()
{
    if (_placing) {
        OnShownUpdate();
    }
    OnUpdate();
}

void HintDisplayBase::OnShownUpdate()
{
    const engine::Vector2 relative = RelativeOffset();
    // Mouse follows the pointer on every update. The other modes settle: the counter starts at 5,
    // the call from Open and the next three updates set the point while it falls to 1, and at 0
    // the point stays fixed. Those repeats pick up changes in the hint's size, which the relative
    // offset depends on.
    if (displayPosition != DisplayPosition::Mouse) {
        if (initPositionDelay > 0) {
            --initPositionDelay;
        }
        if (ScreenDisplayPosition.Value() && initPositionDelay < 1) {
            return;
        }
    }
    ScreenDisplayPosition.SetValue(ScreenPoint(relative));
}

void HintDisplayBase::PreShownReset()
{
    // Clearing the old point makes the next placement a change even if it lands on the same spot;
    // UpdatePosition ignores the empty value.
    ScreenDisplayPosition.SetValue(std::nullopt);
    initPositionDelay = POSITION_INIT_DELAY;
}

void HintDisplayBase::OnHideHint()
{
    _placing = false;
    // Dropped before the builder closes the hint, whose OnClose would otherwise come back here
    // through ShowHint.
    _closeSubscription.Dispose();
    HintBase* hint = current.Get();
    current = {};
    if (HintBuilder* builder = HintBuilder::Current()) {
        builder->HideHint(hint);
    }
    // A display disabled while shown is ready to open again.
    ShowHint.SetValue(false);
}

bool HintDisplayBase::HasMovedFrom(engine::Vector3 recorded, float sqrDistance) const
{
    return (rect->Position() - recorded).SqrMagnitude() >= sqrDistance;
}

void HintDisplayBase::Open()
{
    current = HintShowAction ? HintShowAction() : nullptr;
    if (HintBase* hint = current.Get()) {
        hint->fixPosition = HintFixPosition;
        _closeSubscription.Dispose();
        // Keeps the flag in step when something else closes the hint, such as the builder making
        // room for a new one.
        _closeSubscription = hint->OnClose.Subscribe([this](HintBase*) { ShowHint.SetValue(false); });
        if (displayOffset) {
            hint->SetDisplayOffset(*displayOffset);
        }
        if (displayPivot) {
            hint->SetDisplayPivot(*displayPivot);
        }
    }
    PreShownReset();
    _placing = true;
    OnShownUpdate();
}

engine::Vector2 HintDisplayBase::RelativeOffset() const
{
    HintBase* hint = current.Get();
    if (hint == nullptr || hint->Rect() == nullptr || displayPosition == DisplayPosition::OppositeSide) {
        return {};
    }
    const engine::Vector2 own = rect->SizeDelta();
    const engine::Vector2 other = hint->Rect()->SizeDelta();
    engine::Vector2 offset;
    if (relativePosition.X != RelativePositionX::Center) {
        // Half of both widths together: an element 100 wide and a hint 60 wide give 80, negative
        // for Left.
        offset.x = (own.x + other.x) / 2.0f * (relativePosition.X == RelativePositionX::Left ? -1.0f : 1.0f);
    }
    if (relativePosition.Y != RelativePositionY::Center) {
        offset.y = (own.y + other.y) / 2.0f * (relativePosition.Y == RelativePositionY::Top ? -1.0f : 1.0f);
    }
    return offset;
}

std::optional<engine::Vector3> HintDisplayBase::ScreenPoint(engine::Vector2 relative) const
{
    // The shift is in the element's local units where ProjectLocal takes it, and in screen pixels
    // for the pointer modes. OppositeSide does not use it.
    const engine::Vector3 shift = StaticOffset + engine::Vector3(relative);
    switch (displayPosition) {
    // The element's own origin: its local position is already part of its
    // transformation, so adding it again would shift the anchor twice.
    case DisplayPosition::Transform:
    case DisplayPosition::TransformGlobal: return ProjectLocal(shift);
    case DisplayPosition::AnchoredTransform: return ProjectLocal(engine::Vector3(rect->AnchoredPosition()) + shift);
    case DisplayPosition::Mouse:
    case DisplayPosition::MouseStart: return engine::Vector3(Util::PointerScreenPosition()) + shift;
    case DisplayPosition::OppositeSide: return OppositeSidePoint();
    }
    return std::nullopt;
}

engine::Vector3 HintDisplayBase::ProjectLocal(engine::Vector3 localPoint) const
{
    const engine::Vector3 world = rect->TransformPoint(localPoint);
    const auto* canvas = GetComponentInParent<engine::Canvas>();
    return canvas != nullptr ? engine::Vector3(canvas->WorldToScreenPoint(world)) : world;
}

engine::Vector3 HintDisplayBase::OppositeSidePoint() const
{
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const engine::Vector2 pointer = Util::PointerScreenPosition();
    // Picks the middle of the other half: on a width of 1920, a pointer at 1500 gives 480 and one
    // at 300 gives 1440.
    float x = pointer.x > width / 2.0f ? width / 2.0f * 0.5f : width / 2.0f * 1.5f;
    float y = pointer.y > height / 2.0f ? height / 2.0f * 0.5f : height / 2.0f * 1.5f;
    HintBase* hint = current.Get();
    if (hint != nullptr && hint->Rect() != nullptr) {
        const engine::Vector2 size = hint->Rect()->SizeDelta();
        const engine::Vector2 pivot = hint->Rect()->Pivot();
        // Pulls the hint back within the screen, testing the far edge first. With limit 1920,
        // extent 1200 and pivot 0.5, a value of 1440 would reach 2040 and becomes 1320, while 480
        // would start at -120 and becomes 600.
        const auto inside = [](float value, float extent, float pivotPart, float limit) {
            if (value + extent * (1.0f - pivotPart) > limit) {
                return limit - extent * (1.0f - pivotPart);
            }
            return value - extent * pivotPart < 0.0f ? extent * pivotPart : value;
        };
        x = inside(x, size.x, pivot.x, width);
        y = inside(y, size.y, pivot.y, height);
    }
    return {x, y, 0.0f};
}
