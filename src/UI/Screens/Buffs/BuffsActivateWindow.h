#pragma once
// The window of one buff, opened from its card. Least form: it opens with its
// activate and remove buttons; what they do comes with the buffs screens' own
// issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

class BasicButton;

class BuffsActivateWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static BuffsActivateWindow* Of();

    engine::Handle<BasicButton> btnActivate;
    engine::Handle<BasicButton> btnRemove;

protected:
    void OnAwake() override;
};
