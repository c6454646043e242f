#pragma once
// One page of the treasury help: a text and its picture.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class EstateTreasuryHelpPage : public engine::Component {
public:
    // The page on a layout node, its text and picture bound from the node's
    // children of those names.
    static EstateTreasuryHelpPage& On(engine::GameObject& node);

    void Init(const std::string& infoText, const std::string& helpInfoImagePath);

    engine::Handle<engine::Text> _infoTextTextField;
    engine::Handle<engine::Image> _helpInfoImage;
};
