#pragma once
// The view holder of a guest card: its parts, and the difficulty sprite by number.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;

class PartyEndGuestAvatar : public engine::Component {
public:
    static constexpr const char* DIFF_SPRITE = "difficult_";

    void Init() {}
    // "difficult_1" to "difficult_4", the difficulty held to that range; none when the atlas lacks it.
    std::optional<engine::Sprite> GetDiffSprite(int difficulty) const;

    engine::Handle<BasicButton> presentBtn;
    engine::Handle<engine::Text> diff;
    engine::Handle<engine::Text> infl;
    engine::Handle<engine::Text> guestName;
    engine::Handle<engine::Image> diffIcon;
    engine::Handle<engine::Image> happinessIcon;
    engine::Handle<engine::Image> guestAvatar;
    // The party's sprites by name.
    std::map<std::string, engine::Sprite> partyAtlas;
};
