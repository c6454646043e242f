#pragma once
// The racing window's leagues tab: the community's league after the race,
// whether it moved up, down or stayed, and its emblem in the place of that
// league on the leagues picture.

#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class CommunityEmblemView;
class RacingWindow;

class RacingLeaguesContentView : public engine::Component {
public:
    RacingWindow* Window = nullptr;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> result;
    engine::Handle<engine::Text> leagueName;
    engine::Handle<engine::Image> img;
    // Index i stands for league i + 1.
    std::vector<engine::Handle<CommunityEmblemView>> emblems;
    // Shown once the background has loaded.
    std::vector<engine::Handle<engine::GameObject>> cloth;
    bool _inited = false;
    bool _refreshed = true;

    // The tab on the node: the emblems are the children of "emblems", the pieces those of "cloth".
    static RacingLeaguesContentView* On(engine::GameObject* node, RacingWindow* window);

    // Loads the background on the first call only.
    void Init();
    // Draws once the background is there; a showing while one waits adds none.
    void Refresh();

private:
    void Draw();

    engine::Promise<std::optional<engine::Sprite>> _backLoadedPromise;
    CommunitiesEmblem _emblem;
};
