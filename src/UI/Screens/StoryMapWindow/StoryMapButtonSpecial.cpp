/*
 * Binds a labelled map button to its child nodes by name and can dress it as the way home; Attach
 * fills the handles that onClick and InitHome read later.
 */
#include "UI/Screens/StoryMapWindow/StoryMapButtonSpecial.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

StoryMapButtonSpecial* StoryMapButtonSpecial::Attach(engine::GameObject& node)
{
    // A component already on the node is reused, so a second Attach rebinds its handles rather
    // than adding another component beside it.
    auto* special = node.GetComponent<StoryMapButtonSpecial>();
    if (special == nullptr) {
        special = &node.AddComponent<StoryMapButtonSpecial>();
    }
    special->btn = WindowLayout::BasicButtonAt(node, node.Name());
    special->text = WindowLayout::TextAt(node, "text");
    special->content = WindowLayout::Node(node, "content");
    special->bottomOrnament = WindowLayout::Node(node, "bottomOrnament");
    special->textOrnament = WindowLayout::Node(node, "textOrnament");
    return special;
}

engine::Subject<engine::Unit>& StoryMapButtonSpecial::onClick() { return btn ? btn->onClick() : _noClick; }

void StoryMapButtonSpecial::InitHome()
{
    WindowLayout::SetText(text, Game::Localize("to_home"));
    WindowLayout::SetActive(textOrnament.Get(), true);
    WindowLayout::SetActive(bottomOrnament.Get(), false);
}
