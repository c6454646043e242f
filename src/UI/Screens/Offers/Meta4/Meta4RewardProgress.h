#pragma once
// The row of five reward markers under the reward cards: the taken ones and
// the arrows after them in the taken look, the next one in the active look.

#include "User/Offers/Meta4State.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class Meta4RewardProgress : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> markers;
    std::vector<engine::Handle<engine::Image>> arrows;
    engine::Handle<engine::Text> bubbleText;
    std::optional<engine::Sprite> takenRewardSprite;
    std::optional<engine::Sprite> activeRewardSprite;
    std::optional<engine::Sprite> activeArrowSprite;

    void Init(const std::string& islandName);
    // Throws std::out_of_range for a value outside the steps.
    void ShowState(Meta4State state);
    void Active(int index);
    void TakenTo(int max);
};
