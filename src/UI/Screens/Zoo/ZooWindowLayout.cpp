/*
 * Looks up the parts of a window by node name and returns nodes, component handles or buttons,
 * with null or an empty handle where a part is absent. The named lookups go through Node, while a
 * button's label and icon are found below the button itself. SetText and SetActive accept the
 * empty results, so callers need no checks of their own.
 */
#include "UI/Screens/Zoo/ZooWindowLayout.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowCloser.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

template <class T>
engine::Handle<T> ZooLayoutComponent(engine::GameObject* node)
{
    return node != nullptr ? engine::Handle<T>(node->GetComponent<T>()) : engine::Handle<T>();
}

// A button is added when the node has none, so asking twice gives the same one; its label is bound
// again each time.
template <class T>
T* ZooLayoutButton(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    T* button = node->GetComponent<T>();
    if (button == nullptr) {
        button = &node->AddComponent<T>();
    }
    button->text = ZooLayoutComponent<engine::Text>(node->Find("text"));
    return button;
}

} // namespace

engine::GameObject* ZooWindowLayout::Node(engine::GameObject& root, std::string_view name)
{
    // The root is compared first and so wins over a node below it with the same name.
    return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
}

engine::Handle<engine::Text> ZooWindowLayout::TextAt(engine::GameObject& root, std::string_view name)
{
    return ZooLayoutComponent<engine::Text>(Node(root, name));
}

engine::Handle<engine::Image> ZooWindowLayout::ImageAt(engine::GameObject& root, std::string_view name)
{
    return ZooLayoutComponent<engine::Image>(Node(root, name));
}

ButtonText* ZooWindowLayout::ButtonAt(engine::GameObject& root, std::string_view name)
{
    return ZooLayoutButton<ButtonText>(Node(root, name));
}

ButtonTextIcon* ZooWindowLayout::IconButtonAt(engine::GameObject& root, std::string_view name)
{
    ButtonTextIcon* button = ZooLayoutButton<ButtonTextIcon>(Node(root, name));
    // The search starts at the button's own node, so several buttons can each have a child named
    // icon.
    if (button != nullptr) {
        button->icon = ZooLayoutComponent<engine::Image>(button->GetGameObject().Find("icon"));
    }
    return button;
}

void ZooWindowLayout::AddCloser(AbstractWindow& window)
{
    if (engine::GameObject* close = Node(window.GetGameObject(), "btnClose")) {
        // Each call adds another closer, so this belongs in a window's one-time setup.
        close->AddComponent<WindowCloser>().ParentWindow = &window;
    }
}

void ZooWindowLayout::SetText(const engine::Handle<engine::Text>& field, std::string text)
{
    if (engine::Text* label = field.Get()) {
        label->SetText(std::move(text));
    }
}

void ZooWindowLayout::SetActive(engine::GameObject* node, bool active)
{
    if (node != nullptr) {
        node->SetActive(active);
    }
}
