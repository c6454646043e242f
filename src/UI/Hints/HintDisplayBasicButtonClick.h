#pragma once
// Opens its hint on a click of the element's button (or of a button above
// it) and closes it four seconds after the last click, on real time.

#include "UI/Hints/HintDisplayBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

class BasicButton;

class HintDisplayBasicButtonClick : public HintDisplayBase {
public:
    static constexpr float HideAfterSeconds = 4.0f;

protected:
    void AfterAwake() override;
    void DoOnDestroy() override;

private:
    void OnButtonClick();

    engine::Handle<BasicButton> btn;
    engine::Sequence delayHideTween;
    engine::Disposable _clickSubscription;
};
