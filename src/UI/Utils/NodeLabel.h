#pragma once
// The text a template node shows: its own label, or on a button the label of
// its child "text".

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class NodeLabel {
public:
    // Nothing for no node or a node without a label.
    static void Set(engine::GameObject* node, const std::string& text);
};
