#include "UI/Screens/StoryMapWindow/StoryMapButtonSpecial.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Zoo/ZooWindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

StoryMapButtonSpecial* StoryMapButtonSpecial::Attach(engine::GameObject& node)
{
    auto* special = node.GetComponent<StoryMapButtonSpecial>();
    if (special == nullptr) {
        special = &node.AddComponent<StoryMapButtonSpecial>();
    }
    special->btn = ZooWindowLayout::BasicButtonAt(node, node.Name());
    special->text = ZooWindowLayout::TextAt(node, "text");
    special->content = ZooWindowLayout::Node(node, "content");
    special->bottomOrnament = ZooWindowLayout::Node(node, "bottomOrnament");
    special->textOrnament = ZooWindowLayout::Node(node, "textOrnament");
    return special;
}

engine::Subject<engine::Unit>& StoryMapButtonSpecial::onClick() { return btn ? btn->onClick() : _noClick; }

void StoryMapButtonSpecial::InitHome()
{
    ZooWindowLayout::SetText(text, Game::Localize("to_home"));
    ZooWindowLayout::SetActive(textOrnament.Get(), true);
    ZooWindowLayout::SetActive(bottomOrnament.Get(), false);
}
