#pragma once
// The trophies of the player's community under the window's rating bookmark:
// one clip per racing league, filled the first time the bookmark opens.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class CommunityRewardsItemClip;
class UserCommunity;

class CommunityRewardsView : public engine::Component {
public:
    engine::Handle<engine::Text> desc;
    // One per league of the community's Trophies, never more.
    std::vector<engine::Handle<CommunityRewardsItemClip>> items;
    engine::Handle<engine::GameObject> _scrollRect;
    std::shared_ptr<UserCommunity> Community;
    bool inited = false;

    static CommunityRewardsView* On(engine::GameObject* node);

    void Init();
};
