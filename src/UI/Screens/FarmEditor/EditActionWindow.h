#pragma once
// The farm editor's template for editing one action: its name, icon, title
// and description over an OK button, and the node where a chain of action
// elements drawn in it ends. What the elements are is the template's; the
// window does nothing beyond what every window does.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

class EditActionWindow : public AbstractWindow {
public:
    std::string ClassName() const override { return "EditActionWindow"; }

    // Found on the template by their names.
    engine::Handle<engine::GameObject> EndPoint;
    engine::Handle<engine::Button> Ok;
    engine::Handle<engine::RectTransform> Name, Icon, Title, Desc;

protected:
    void OnAwake() override;
};
