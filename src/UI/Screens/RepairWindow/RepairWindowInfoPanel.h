#pragma once
// The hint of a repair row: where the item can be got, the picture of the
// building that makes it, and a button that goes there.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;
class Item;

class RepairWindowInfoPanel : public engine::Component {
public:
    // Binds "closeBtn", "goToBtn", "description" and "image" below `root`
    // and hides the panel.
    static RepairWindowInfoPanel& Attach(engine::GameObject& root);

    void Init(const std::shared_ptr<Item>& item);
    void Close();

    engine::Handle<BasicButton> closeBtn;
    engine::Handle<BasicButton> goToBtn;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::Image> image;
};
