#pragma once
// One leader entry of the newspaper, for a community or a player alike: the
// name, the score line, the community emblem or the player's avatar, and a
// button that goes to the leader.

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class CommunityBySearch;
class CommunityEmblemView;

class NewspaperCommunityUserView : public engine::Component {
public:
    // The entry on that node, made once from its children; null without the node.
    static NewspaperCommunityUserView* On(engine::GameObject* node);

    ~NewspaperCommunityUserView() override { _click.Dispose(); }

    // A community summary of the newspaper (its "id", "nm" and "img"); none when the record is no object.
    static std::shared_ptr<CommunityBySearch> ReadCommunity(const engine::json::Value& record);
    // Shows the community's name and emblem and keeps it; none leaves both as they are.
    void ShowCommunity(std::shared_ptr<CommunityBySearch> community);

    // "newspaper_window_score", a blank and the score; "0" without one.
    void SetScore(const int* score);
    // The only handler of the entry's button from now on.
    void SetOnClick(std::function<void()> onClick);

    engine::Handle<engine::Text> clanUserName;
    engine::Handle<engine::Text> scoreValue;
    engine::Handle<CommunityEmblemView> emblem;
    engine::Handle<engine::Image> avatar;
    engine::Handle<BasicButton> button;
    // The community shown, kept for its emblem.
    std::shared_ptr<CommunityBySearch> Community;

private:
    engine::Disposable _click;
};
