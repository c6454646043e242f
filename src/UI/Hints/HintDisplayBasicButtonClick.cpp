/*
 * Raises ShowHint from the button's click stream and lowers it from a timer that each click
 * restarts.
 */
#include "UI/Hints/HintDisplayBasicButtonClick.h"

#include "UI/ControlElements/BasicButton.h"

void HintDisplayBasicButtonClick::AfterAwake()
{
    btn = GetComponentInParent<BasicButton>(true);
    // Without a button there is no subscription, so clicks never open the hint.
    if (btn) {
        _clickSubscription = btn->onClick().Subscribe([this](const engine::Unit&) { OnButtonClick(); });
    }
}

void HintDisplayBasicButtonClick::DoOnDestroy()
{
    _clickSubscription.Dispose();
    delayHideTween.Kill();
    HintDisplayBase::DoOnDestroy();
}

void HintDisplayBasicButtonClick::OnButtonClick()
{
    ShowHint.SetValue(true);
    // Clicks at 0 and 3 seconds close the hint at 7, not at 4.
    delayHideTween.Kill();
    delayHideTween = engine::Sequence::Create()
                         .AppendInterval(HideAfterSeconds)
                         .AppendCallback([this] { ShowHint.SetValue(false); })
                         .SetUnscaled()
                         .SetLink(LifeToken());
}
