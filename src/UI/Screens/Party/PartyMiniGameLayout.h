#pragma once
// What the party's mini-game windows bind alike by node name: the closer, the
// title, the help button and the paging arrows with their informers, and the
// item counters with the player's live amount.

#include "UI/WindowsSystem/WindowLayout.h"

#include <string>

class ButtonTextIcon;

namespace engine {
class GameObject;
}

class PartyMiniGameLayout {
public:
    PartyMiniGameLayout() = delete;

    // The closer, then the frame's fields by node name.
    template <class Window>
    static void BindFrame(Window& window)
    {
        engine::GameObject& root = window.GetGameObject();
        WindowLayout::AddCloser(window);
        window.title = WindowLayout::TextAt(root, "title").Get();
        window.helpBtn = WindowLayout::BasicButtonAt(root, "helpBtn");
        window.leftBtn = WindowLayout::IconButtonAt(root, "leftBtn");
        window.rightBtn = WindowLayout::IconButtonAt(root, "rightBtn");
        window.leftInformer = WindowLayout::Node(root, "leftInformer");
        window.rightInformer = WindowLayout::Node(root, "rightInformer");
    }

    // The counter's icon and amount below `root`.
    static void AttachCounter(engine::GameObject& root);

    // A paging arrow: its label, and the picture of the view it leads to; without
    // that art, a sign of the way it leads, since the view's initials beside its
    // name would read as a second thing.
    enum class Way { Left, Right };
    static void DrawArrow(ButtonTextIcon* button, const std::string& label, const std::string& picture, Way way);
};
