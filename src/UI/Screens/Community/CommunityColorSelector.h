#pragma once
// One colour swatch of the emblem editor, with its selection mark.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
class BasicButton;

class CommunityColorSelector : public engine::Component {
public:
    engine::Handle<engine::Image> mainImage;
    engine::Handle<engine::GameObject> checker;
    engine::Handle<BasicButton> button;

    // The swatch on the node, with its children "mainImage" and "checker"; null without the node.
    static CommunityColorSelector* On(engine::GameObject* node);

    engine::Color Color() const;
    void SetColor(engine::Color color);
    void SetSelected(bool val);
    bool IsSelected() const;
};
