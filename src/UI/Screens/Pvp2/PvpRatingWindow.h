#pragma once
// The PvP contest's rating window. Least form: it opens with its load button,
// whose own action opens the contest's airship window; the rating list, the
// prizes and the contest's timers come with the window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

class ButtonText;

class PvpRatingWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static PvpRatingWindow* Of();

    engine::Handle<ButtonText> btnLoad;

protected:
    void OnAwake() override;

private:
    engine::CompositeDisposable _clicks;
};
