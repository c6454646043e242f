#pragma once
// One racing league of the trophies view: its name and how often the
// community finished first, second and third in it.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
struct LeagueTrophies;

class CommunityRewardsItemClip : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Windows/CommunityRewardsItemClip";

    engine::Handle<engine::Text> league_name;
    engine::Handle<engine::Text> count_1;
    engine::Handle<engine::Text> count_2;
    engine::Handle<engine::Text> count_3;

    static CommunityRewardsItemClip* On(engine::GameObject* node);

    void Init(const LeagueTrophies& trophies);
};
