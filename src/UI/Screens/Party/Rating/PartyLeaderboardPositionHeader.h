#pragma once
// The header of a reward group of the room board: the group's rank title,
// its prizes, and its reward box with a hint listing what the box holds.

#include "Static/Items/ItemCount.h"
#include "User/Offers/Party/ServerPartyLeaderboardRoomRating.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class ItemCountView;

class PartyLeaderboardPositionHeader : public engine::Component {
public:
    static constexpr const char* BOX_TYPE = "submarinerewardbox";

    // The header template's components.
    static void Attach(engine::GameObject& root);

    void Init(int positionElementIndex, const ServerPartyLeaderboardRoomRating::RoomRewardData& group);
    // A box keeps its view's place empty.
    void UpdateCommonReward();
    void UpdateBoxReward();
    static bool TryGetBox(const std::vector<ItemCount>& items, ItemCount& box);

    engine::Handle<engine::Text> _rankTitleTextField;
    engine::Handle<engine::Text> _rewardTitleTextField;
    engine::Handle<engine::Image> _rewardImage;
    std::vector<engine::Handle<ItemCountView>> commonRewardViews;
    std::optional<ServerPartyLeaderboardRoomRating::RoomRewardData> rewards;
    std::vector<ItemCount> commonItems;
    std::vector<ItemCount> boxItems;
};
