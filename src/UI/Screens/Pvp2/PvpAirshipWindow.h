#pragma once
// The PvP contest's airship window. Least form: it opens with what the PvP
// tutorial borrows (the items on the airship, the capacity title, the send
// button) and gives the send button its action each time it is set up; the
// loading, the send command and the contest's orders come with the window's
// own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
} // namespace engine
class ButtonText;

class PvpAirshipWindow : public AbstractWindow {
public:
    // Over the open windows, set up; null when refused.
    static PvpAirshipWindow* Of();

    // Gives the send button the window's send action (once, however often it is set up).
    void Setup();

    engine::Handle<engine::RectTransform> ItemsOnAir;
    engine::Handle<engine::RectTransform> CapasityTitle;
    engine::Handle<ButtonText> SendBtn;

protected:
    void OnAwake() override;

private:
    void Send();

    engine::Disposable _sendClick;
};
