/*
 * Fills a reward group's header from server data: a rank title, a line of item views and a
 * separate box image with a click hint. Init copies the group into the fields first, because both
 * update methods read only those fields. The box is spread over two lists: the common rewards hold
 * the box item that gives the picture, and the box list holds the contents that the hint shows.
 */
#include "UI/Screens/Party/Rating/PartyLeaderboardPositionHeader.h"

#include "Static/Entities/EntityCount.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/LeaderboardRewardHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr int HEADER_REWARD_VIEWS = 4;
constexpr float HEADER_HINT_PIVOT_Y = -0.25f;

// An entry whose item cannot be found counts as no box, so it is still shown among the common
// rewards.
bool IsBox(const ItemCount& count)
{
    const std::shared_ptr<Item> item = count.GetItem();
    return item != nullptr && item->Type == PartyLeaderboardPositionHeader::BOX_TYPE;
}

} // namespace

void PartyLeaderboardPositionHeader::Attach(engine::GameObject& root)
{
    auto& header = root.AddComponent<PartyLeaderboardPositionHeader>();
    header._rankTitleTextField = WindowLayout::TextAt(root, "_rankTitleTextField");
    header._rewardTitleTextField = WindowLayout::TextAt(root, "_rewardTitleTextField");
    header._rewardImage = WindowLayout::ImageAt(root, "_rewardImage");
    for (int k = 0; k < HEADER_REWARD_VIEWS; ++k) {
        // Looks for commonRewardView0 to commonRewardView3; those not found are skipped, so the
        // list may hold fewer than four.
        if (ItemCountView* view = TrainLayout::Cell(root, "commonRewardView" + std::to_string(k))) {
            header.commonRewardViews.emplace_back(view);
        }
    }
}

void PartyLeaderboardPositionHeader::Init(int positionElementIndex, const ServerPartyLeaderboardRoomRating::RoomRewardData& group)
{
    rewards = group;
    // An absent list becomes an empty one, which clears what an earlier group left behind.
    commonItems = group.Reward.value_or(std::vector<ItemCount>{});
    boxItems = group.RewardBox.value_or(std::vector<ItemCount>{});
    WindowLayout::SetText(_rankTitleTextField, Utils::Localize("party_leaderboard_rank_name_" + std::to_string(positionElementIndex)));
    UpdateCommonReward();
    UpdateBoxReward();
}

void PartyLeaderboardPositionHeader::UpdateCommonReward()
{
    for (std::size_t k = 0; k < commonRewardViews.size(); ++k) {
        ItemCountView* view = commonRewardViews[k].Get();
        if (view == nullptr) {
            continue;
        }
        // Views and items are matched by index, without closing gaps. If the second of three items
        // is a box, views 0 and 2 are shown and view 1 is hidden. Items beyond the last view are
        // not drawn.
        const bool shown = k < commonItems.size() && !IsBox(commonItems[k]);
        view->GetGameObject().SetActive(shown);
        if (shown) {
            view->SetItemCount(commonItems[k]).Done();
        }
    }
}

// Gives the first box in the list; when there is none, the caller's box is left untouched.
bool PartyLeaderboardPositionHeader::TryGetBox(const std::vector<ItemCount>& items, ItemCount& box)
{
    for (const ItemCount& count : items) {
        if (IsBox(count)) {
            box = count;
            return true;
        }
    }
    return false;
}

void PartyLeaderboardPositionHeader::UpdateBoxReward()
{
    // The box list alone decides whether title and image are seen, even if the common rewards hold
    // a box item.
    const bool hasBox = !boxItems.empty();
    if (_rewardTitleTextField.Get() != nullptr) {
        _rewardTitleTextField->GetGameObject().SetActive(hasBox);
    }
    if (_rewardImage.Get() != nullptr) {
        _rewardImage->GetGameObject().SetActive(hasBox);
    }
    if (!hasBox) {
        return;
    }
    WindowLayout::SetText(_rewardTitleTextField, Utils::Localize("prize"));
    ItemCount box;
    // Without a box item among the common rewards the image keeps the sprite it had, but it still
    // gets its hint.
    if (_rewardImage.Get() != nullptr && TryGetBox(commonItems, box) && box.GetItem() != nullptr) {
        IconPlacer::LoadItemImage(_rewardImage.Get(), *box.GetItem()).Done();
    }
    if (_rewardImage.Get() == nullptr) {
        return;
    }
    // The hint is filled on a later click, so it captures its own copy of the items and does not
    // depend on this header's fields.
    std::vector<ItemCount> items = boxItems;
    std::shared_ptr<Entity> entity;
    if (rewards && rewards->RewardBoxEntity && !rewards->RewardBoxEntity->empty()) {
        // Only the first entity of the list goes into the hint, with a count of 1; with no entity
        // the hint lists the items alone.
        entity = EntityCount(rewards->RewardBoxEntity->front().ItemId, 1).Entity();
    }
    HintBuilder::SetupOnClick<LeaderboardRewardHint>(_rewardImage->GetGameObject(),
        [items, entity](LeaderboardRewardHint& hint) {
            hint.SetData(items);
            if (entity != nullptr) {
                hint.AddEntity(entity);
            }
        },
        nullptr, "LeaderboardRewardHint")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, HEADER_HINT_PIVOT_Y);
}
