/*
 * Writes to the node's own label, and falls back to the child "text" only when the node itself has
 * none.
 */
#include "UI/Utils/NodeLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void NodeLabel::Set(engine::GameObject* node, const std::string& text)
{
    if (node == nullptr) {
        return;
    }
    auto* label = node->GetComponent<engine::Text>();
    if (label == nullptr) {
        engine::GameObject* child = node->Find("text");
        label = child != nullptr ? child->GetComponent<engine::Text>() : nullptr;
    }
    if (label != nullptr) {
        label->SetText(text);
    }
}
