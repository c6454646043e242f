#pragma once
// One community's emblem and place in the column beside the rating track; a
// tap stops the track's scroll and opens the community's card as a hint.

#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class BasicButton;
class CommunityEmblemView;
class RacingCommunity;

class RacingCommunityEmblemPlace : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Windows/RacingCommunityEmblemPlace";
    static constexpr const char* HINT = "RacingCommunityEmblemHint";
    static constexpr float HINT_OFFSET_X = -50;
    static constexpr float HINT_OFFSET_Y = 100;

    engine::Handle<CommunityEmblemView> emblem;
    engine::Handle<engine::Text> place;
    engine::Handle<BasicButton> btnShowInfoPanel;
    std::shared_ptr<RacingCommunity> Community;

    // The place on the node, with its children "emblem", "place" and "btnShowInfoPanel".
    static RacingCommunityEmblemPlace* On(engine::GameObject* node);

    // `otherPlayerScroll` may be null: then a tap leaves every scroll alone.
    void Init(std::shared_ptr<RacingCommunity> community, engine::ScrollRect* otherPlayerScroll);

protected:
    void OnDestroy() override;

private:
    CommunitiesEmblem _emblem;
    engine::Handle<engine::ScrollRect> _scroll;
    engine::Disposable _tap;
};
