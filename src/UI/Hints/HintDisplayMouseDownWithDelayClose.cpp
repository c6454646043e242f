#include "UI/Hints/HintDisplayMouseDownWithDelayClose.h"

void HintDisplayMouseDownWithDelayClose::OnPointerDown(engine::PointerEventData&)
{
    shouldBeClosed = false;
    _openTimer.Kill();
    _openTimer = engine::Sequence::Create()
                     .AppendInterval(_openTimerDelay)
                     .AppendCallback([this] { ShowHint.SetValue(true); })
                     .SetLink(LifeToken());
}

void HintDisplayMouseDownWithDelayClose::OnPointerUp(engine::PointerEventData&)
{
    shouldBeClosed = true;
    _openTimer.Kill();
    // Each release waits on its own; the first wait that ends while the flag
    // is still set closes the hint.
    engine::Sequence::Create()
        .AppendInterval(_closeUpDelay)
        .AppendCallback([this] {
            if (shouldBeClosed) {
                shouldBeClosed = false;
                ShowHint.SetValue(false);
            }
        })
        .SetLink(LifeToken());
}

void HintDisplayMouseDownWithDelayClose::DoOnDestroy()
{
    _openTimer.Kill();
    HintDisplayBase::DoOnDestroy();
}
