#pragma once
// A community's emblem as drawn everywhere: the background picture and the
// icon over it, each tinted with its palette colour.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <string_view>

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
    // What a background ("back_") or an icon ("icon_") of that number shows
    // while it has no art: a sign of its own, so the pictures tell apart.
    static engine::Sprite StandIn(std::string_view prefix, int index);

    void Init(const CommunitiesEmblem* emblem);
    void UpdateBackImage();
    void UpdateIconImage();
    void UpdateBackColor();
    void UpdateIconColor();

private:
    void Place(engine::Image* image, const std::string& path, engine::Sprite standIn, void (CommunityEmblemView::*tint)());
};
