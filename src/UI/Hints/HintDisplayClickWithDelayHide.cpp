/*
 * Ties a click hint to two ways of closing, a timer and a watcher for outside presses, both
 * renewed by each click and stopped on every hide.
 */
#include "UI/Hints/HintDisplayClickWithDelayHide.h"

#include "UI/Hints/HintBase.h"
#include "UI/Utils/ObservableUtils.h"

#include "engine/scene/Camera.h"

void HintDisplayClickWithDelayHide::OnPointerClick(engine::PointerEventData&)
{
    ShowHint.SetValue(true);
    StopWatching();
    HintBase* hint = Current();
    // With the default settings this is 0.5 + 3.0 + 0.25 = 3.75 seconds.
    const float wait = hint != nullptr ? hint->AppearDelay() + hint->HideDelay() + hint->AppearTime() : NoHintDelay;
    delaySub = engine::Sequence::Create()
                   .AppendInterval(wait)
                   .AppendCallback([this] { ShowHint.SetValue(false); })
                   .SetLink(hint != nullptr ? hint->LifeToken() : LifeToken());
    if (hint != nullptr) {
        clickSub = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
            hint->Rect(), engine::Camera::Main(), [this] { ShowHint.SetValue(false); });
    }
}

void HintDisplayClickWithDelayHide::OnHideHint()
{
    StopWatching();
    HintDisplayBase::OnHideHint();
}

void HintDisplayClickWithDelayHide::DoOnDisable()
{
    // Read first, because OnHideHint clears it.
    HintBase* hint = Current();
    OnHideHint();
    if (hint != nullptr) {
        // The hide above may have begun with the hide delay; this replaces it with a fade that
        // starts at once.
        hint->Close(true);
    }
}

void HintDisplayClickWithDelayHide::StopWatching()
{
    delaySub.Kill();
    clickSub.Dispose();
}
