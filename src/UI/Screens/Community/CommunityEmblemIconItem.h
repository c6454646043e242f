#pragma once
// One picture of an emblem picture row: a background or an icon by number.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

class CommunityEmblemIconItem : public engine::Component {
public:
    engine::Handle<engine::Image> img;
    int Index = 0;

    // The item on the node, with its child "img".
    static CommunityEmblemIconItem& On(engine::GameObject& node);

    void Init(const std::string& prefix, int index);
};
