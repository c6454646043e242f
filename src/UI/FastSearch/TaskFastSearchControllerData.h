#pragma once
// The client's copy of a timed offer's task: its kind, the item it is about,
// the story island and task, the contracts of a production task and the price
// of swapping it for another. The server's record updates it field by field.

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class FarmContract;
class Item;
struct ServerOfferTaskData;

class TaskFastSearchControllerData {
public:
    static constexpr std::string_view TYPE_CAR_ORDER = "car_order";
    static constexpr std::string_view TYPE_GUEST_ORDER = "guest_order";
    static constexpr std::string_view TYPE_TRAIN_ORDER = "train_order";
    static constexpr std::string_view TYPE_RSS_REWARD = "rss_reward";
    static constexpr std::string_view TYPE_END_CONTRACT = "end_contract";
    static constexpr std::string_view TYPE_STORY_END_QUEST = "story_end_quest";
    static constexpr std::string_view TYPE_END_DYN_CONTRACT = "end_dyn_contract";
    static constexpr std::string_view TYPE_TELETYPE_BUY = "tt_buy";

    TaskFastSearchControllerData() = default;
    explicit TaskFastSearchControllerData(const ServerOfferTaskData* data) { Update(data); }

    static std::shared_ptr<TaskFastSearchControllerData> OfData(const ServerOfferTaskData* data);

    // Each field the record carries replaces the stored one; none changes nothing.
    void Update(const ServerOfferTaskData* data);

    bool IsCarOrder() const { return Type == TYPE_CAR_ORDER; }
    bool IsGuestOrder() const { return Type == TYPE_GUEST_ORDER; }
    bool IsTrainOrder() const { return Type == TYPE_TRAIN_ORDER; }
    bool IsRssReward() const { return Type == TYPE_RSS_REWARD; }
    bool IsEndContract() const { return Type == TYPE_END_CONTRACT; }
    bool IsStoryEndQuest() const { return Type == TYPE_STORY_END_QUEST; }
    bool IsEndDynContract() const { return Type == TYPE_END_DYN_CONTRACT; }
    bool IsTeletypeBuy() const { return Type == TYPE_TELETYPE_BUY; }

    std::string Type;
    std::shared_ptr<::Item> Item;
    int IslandId = 0;
    int IslandTaskId = 0;
    std::optional<std::vector<std::shared_ptr<FarmContract>>> ContrArray;
    int DynContractId = 0;
    std::shared_ptr<::Entity> Entity;
    int RefreshAdvertId = 0;
    std::optional<ItemCount> RefreshPrice;
};
