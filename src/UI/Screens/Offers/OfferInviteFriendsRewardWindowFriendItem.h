#pragma once
// The player a friend reward is about: the character's picture, the first
// name and what happened ("is now playing", "invited you").

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class UserData;

class OfferInviteFriendsRewardWindowFriendItem : public engine::Component {
public:
    static constexpr const char* PERS_PATH = "img/quests/newpers/pers_";

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtDesc;

    // The item on the node, its parts found by name.
    static OfferInviteFriendsRewardWindowFriendItem& Attach(engine::GameObject& node);
    // Nothing is written without a player.
    void Show(const UserData* user, const std::string& desc);
    // "guy" or "girl" after the character of the player.
    static std::string PersPath(const UserData& user);
};
