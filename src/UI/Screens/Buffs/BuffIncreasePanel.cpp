/*
 * Wraps one text label of a badge, found once by node name, so that a card can write either a
 * bonus or a time into it.
 */
#include "UI/Screens/Buffs/BuffIncreasePanel.h"

#include "Static/Items/ItemBuff.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuffType.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

BuffIncreasePanel& BuffIncreasePanel::On(engine::GameObject& node)
{
    // A node bound before is reused, keeping one component per badge.
    if (auto* bound = node.GetComponent<BuffIncreasePanel>()) {
        return *bound;
    }
    auto& panel = node.AddComponent<BuffIncreasePanel>();
    panel.text = WindowLayout::TextAt(node, "text");
    return panel;
}

void BuffIncreasePanel::Init(const ItemBuff& buff) { SetText(UserBuffType::GetBonusString(buff)); }

// Without a label this reads as an empty string.
std::string BuffIncreasePanel::Text() const { return text ? text->GetText() : std::string(); }

void BuffIncreasePanel::SetText(std::string value) { WindowLayout::SetText(text, std::move(value)); }
