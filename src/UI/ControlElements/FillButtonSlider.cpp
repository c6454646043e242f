/*
 * Drives one normalized value from 0 to 1 that sets both the mask's left edge and whether the
 * button can be clicked. The timers turn server time into a starting value and a remaining
 * duration, and FillTo then runs the single tween. A two-half fill passes from PlayFirstHalf
 * through EndFirstHalf to PlaySecondHalf, with a shared HalfFill recording whether the promise or
 * the first half finished first. FillTo does not stop an earlier tween, so its callers kill it
 * beforehand.
 */
#include "UI/ControlElements/FillButtonSlider.h"

#include "Core/GameTime.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void FillButtonSlider::SetValueNormalized(float value)
{
    _valueNormalized = value;
    if (overlayMask) {
        engine::Vector2 offset = overlayMask->OffsetMin();
        // Moves only the left edge: at a width of 200 and a value of 0.25 the mask begins 50 in
        // and covers the remaining 150.
        overlayMask->SetOffsetMin({OwnRect().Size().x * value, offset.y});
    }
    if (btn) {
        btn->SetInteractable(value >= 1);
    }
}

void FillButtonSlider::SetAnimationTimer(std::int64_t startTime, std::int64_t lengthTime)
{
    tween.Kill();
    const std::int64_t remaining = startTime + lengthTime - GameTime::Now();
    if (remaining < 1) {
        SetValueNormalized(1);
        return;
    }
    // A timer already under way starts partly filled: with a start of 1000, a length of 100 and a
    // clock at 1030, 70 seconds remain and the fill runs from 0.3 to 1.
    FillTo(1 - static_cast<float>(remaining) / static_cast<float>(lengthTime), 1, static_cast<float>(remaining),
        engine::Ease::Linear);
}

void FillButtonSlider::SetAnimationHalfWaitForPromise(
    std::int64_t startTime, std::int64_t startHalhTime, std::int64_t halfTime, engine::Promise<std::int64_t> promise)
{
    auto fill = std::make_shared<HalfFill>(HalfFill{startTime, startHalhTime, halfTime});
    // With the promise already settled there is no first half to play. If it was rejected,
    // SecondHalfStart keeps the startHalhTime given by the caller.
    if (!promise.IsPending()) {
        if (promise.IsResolved()) {
            fill->SecondHalfStart = promise.Result();
        }
        fill->Settled = true;
        PlaySecondHalf(*fill, true);
        return;
    }
    PlayFirstHalf(fill);
    engine::Handle<FillButtonSlider> self(this);
    promise.Then([self, fill](std::int64_t time) {
        fill->SecondHalfStart = time;
        fill->Settled = true;
        // A time that arrives during the first half is only recorded here, and EndFirstHalf picks
        // it up. After the first half, this callback has to start the second one itself.
        if (self && fill->FirstHalfEnded) {
            self->PlaySecondHalf(*fill, false);
        }
    }, [](const std::exception_ptr&) {});
}

void FillButtonSlider::PlayFirstHalf(const std::shared_ptr<HalfFill>& fill)
{
    tween.Kill();
    const std::int64_t remaining = fill->StartTime + fill->HalfTime - GameTime::Now();
    if (remaining < 1) {
        SetValueNormalized(0.5f);
        EndFirstHalf(fill);
        return;
    }
    engine::Handle<FillButtonSlider> self(this);
    FillTo((1 - static_cast<float>(remaining) / static_cast<float>(fill->HalfTime)) * 0.5f, 0.5f,
        static_cast<float>(remaining), engine::Ease::Linear, [self, fill] {
            if (self) {
                self->EndFirstHalf(fill);
            }
        });
}

void FillButtonSlider::EndFirstHalf(const std::shared_ptr<HalfFill>& fill)
{
    fill->FirstHalfEnded = true;
    if (fill->Settled) {
        PlaySecondHalf(*fill, false);
        return;
    }
    fill->WaitWasSlow = true;
    // The creep lasts 100 half-times beyond the planned end of the first half: with a start of 0
    // and a HalfTime of 10 it aims at 1010. OutCubic slows it further as it nears full.
    const std::int64_t remaining = fill->StartTime + 101 * fill->HalfTime - GameTime::Now();
    tween.Kill();
    if (remaining < 1) {
        SetValueNormalized(1);
        return;
    }
    FillTo(_valueNormalized, 1, static_cast<float>(remaining), engine::Ease::OutCubic);
}

void FillButtonSlider::PlaySecondHalf(const HalfFill& fill, bool recompute)
{
    const std::int64_t remaining = fill.SecondHalfStart + fill.HalfTime - GameTime::Now();
    // Recomputing places the fill by the clock: with a HalfTime of 10 and 6 seconds left, it
    // starts at 0.7. Otherwise it continues from the value on show, so the bar does not jump.
    const float start = recompute ? 1 - 0.5f * static_cast<float>(remaining) / static_cast<float>(fill.HalfTime)
                                  : _valueNormalized;
    tween.Kill();
    if (remaining < 1) {
        SetValueNormalized(1);
        return;
    }
    FillTo(start, 1, static_cast<float>(remaining), fill.WaitWasSlow ? engine::Ease::InCubic : engine::Ease::Linear);
}

void FillButtonSlider::FillTo(float from, float to, float duration, engine::Ease ease, std::function<void()> onComplete)
{
    SetValueNormalized(from);
    engine::Handle<FillButtonSlider> self(this);
    tween = engine::Tween::To([self] { return self ? self->_valueNormalized : 0.0f; },
        [self](float value) {
            if (self) {
                self->SetValueNormalized(value);
            }
        },
        to, duration)
                .SetEase(ease)
                .SetLink(GetGameObject().LifeToken())
                .OnComplete(std::move(onComplete));
}

engine::RectTransform& FillButtonSlider::OwnRect()
{
    if (!_rectTransform) {
        _rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    }
    return *_rectTransform;
}

void FillButtonSlider::MatchOverlay()
{
    const engine::Vector2 size = OwnRect().Size();
    // _matchedSize begins at -1, -1, so the first call applies the size; later calls do work only
    // when the size has changed.
    if (!overlayButton || size == _matchedSize) {
        return;
    }
    _matchedSize = size;
    overlayButton->SetLocalScale(OwnRect().LocalScale());
    overlayButton->SetSizeWithCurrentAnchors(0, size.x);
    overlayButton->SetSizeWithCurrentAnchors(1, size.y);
}

void FillButtonSlider::Start()
{
    MatchOverlay();
    if (overlayButton) {
        Utils::SetDisabled(&overlayButton->GetGameObject(), false);
    }
}

void FillButtonSlider::Update()
{
    MatchOverlay();
    if (!textOriginal || !textCopy || textOriginal->GetText() == textCopy->GetText()) {
        return;
    }
    textCopy->SetText(textOriginal->GetText());
    if (engine::GameObject* parent = textCopy->GetGameObject().Parent()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*parent));
    }
}
