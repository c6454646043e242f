#pragma once
// A community's emblem as drawn everywhere: the background picture and the
// icon over it, each tinted with its palette colour.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
class CommunitiesEmblem;

class CommunityEmblemView : public engine::Component {
public:
    engine::Handle<engine::Image> back;
    engine::Handle<engine::Image> icon;
    // Not owned: the emblem of the community or search result shown.
    const CommunitiesEmblem* Emblem = nullptr;

    // The view on the node, made with its children "back" and "icon"; null without the node.
    static CommunityEmblemView* On(engine::GameObject* node);

    void Init(const CommunitiesEmblem* emblem);
    void UpdateBackImage();
    void UpdateIconImage();
    void UpdateBackColor();
    void UpdateIconColor();
};
