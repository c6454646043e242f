#pragma once
// Finds the fields of the zoo's windows and views by node name below their
// root (the window controller moves a layout under its own content node, so
// names are searched for at any depth) and gives the buttons their label and
// icon.

#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AbstractWindow;
class ButtonText;
class ButtonTextIcon;

class ZooWindowLayout {
public:
    // The root itself when it has the name; null when nothing has it.
    static engine::GameObject* Node(engine::GameObject& root, std::string_view name);
    static engine::Handle<engine::Text> TextAt(engine::GameObject& root, std::string_view name);
    static engine::Handle<engine::Image> ImageAt(engine::GameObject& root, std::string_view name);
    // The node's button, added with its child "text" as label; null without the node.
    static ButtonText* ButtonAt(engine::GameObject& root, std::string_view name);
    // As ButtonAt, with the child "icon" as icon.
    static ButtonTextIcon* IconButtonAt(engine::GameObject& root, std::string_view name);

    // The window's "btnClose", when it has one, closes it.
    static void AddCloser(AbstractWindow& window);

    static void SetText(const engine::Handle<engine::Text>& field, std::string text);
    static void SetActive(engine::GameObject* node, bool active);
};
