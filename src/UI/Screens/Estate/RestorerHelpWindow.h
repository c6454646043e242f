#pragma once
// Tells the player how to get what the restorer asks for, with a way to the
// estate postman, who brings it. Shown without the scale-in.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

class ButtonTextIcon;
class WindowsController;

namespace engine {
class Text;
} // namespace engine

class RestorerHelpWindow : public AbstractWindow {
public:
    // Over the other windows, which stay as they are; null when it cannot
    // open. The postman button closes `openedFrom` too.
    static RestorerHelpWindow* Of(AbstractWindow* openedFrom);
    static RestorerHelpWindow* Of(WindowsController& windows, AbstractWindow* openedFrom);

    void Init(AbstractWindow* openedFrom);
    void Close() override;

    std::string ClassName() const override { return "RestorerHelpWindow"; }

    ButtonTextIcon* Button() const { return btn.Get(); }

protected:
    void OnAwake() override;

private:
    void GoToPostman();

    engine::Handle<engine::Text> desc;
    engine::Handle<ButtonTextIcon> btn;
    engine::Handle<AbstractWindow> _openedFrom;
};
