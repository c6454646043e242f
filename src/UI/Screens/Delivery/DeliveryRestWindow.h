#pragma once
// The delivery car's rest after a delivery: its countdown, and while the hire
// still runs and the player holds a "ticket_scar", a button that spends one to
// end the rest. The window closes when the rest is over or the skin runs out.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
}
class ButtonText;
class ButtonTextIcon;
class TagGraphicsEnabler;
class TimerTitlePanel;
class WindowsController;

class DeliveryRestWindow : public AbstractWindow {
public:
    static constexpr const char* TICKET_ITEM = "ticket_scar";

    // Every other window closed; null when refused.
    static DeliveryRestWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "DeliveryRestWindow"; }

    void Init();
    void CheckButtons();
    void Close() override;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<TimerTitlePanel> TopTitle;
    engine::Handle<TimerTitlePanel> BreakTitle;
    engine::Handle<TagGraphicsEnabler> skinGraphics;
    engine::Handle<ButtonText> buttonOk;
    engine::Handle<ButtonTextIcon> buttonTicket;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void ShowOk();

    engine::Disposable _checkButtons;
    engine::CompositeDisposable _subscriptions;
};
