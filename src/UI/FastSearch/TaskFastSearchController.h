#pragma once
// The action button of a timed offer's task: it takes the player to the car
// orders, the train, the market stall, the teletype, the guests, the quests or
// the story map, and a production task through the production search.

#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/FastSearch/TaskFastSearchControllerData.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string_view>

struct ServerOfferTaskData;

class TaskFastSearchController : public ItemsProductionFastSearchController {
public:
    static constexpr const char* SHOW_QUESTS_TAG = "TaskFastSearch ShowQuestsWindow";
    static constexpr const char* SHOW_STORY_MAP_TAG = "TaskFastSearch ShowStoryMap";
    static constexpr const char* GO_TO_GUESTS_TAG = "TaskFastSearch GoToGuests";
    static constexpr const char* GO_TO_POINT_TAG = "TaskFastSearch GoToPoint";
    static constexpr float POINT_ZOOM = 1.0f;
    static constexpr float POINT_TIME = 0.6f;
    // Where the camera goes when no guest order can be shown.
    static constexpr IsoCell POINT_GUESTS{20, 40};

    explicit TaskFastSearchController(std::shared_ptr<TaskFastSearchControllerData> taskData);

    static std::shared_ptr<TaskFastSearchController> OfData(const ServerOfferTaskData* data);

    void OnClickItem(bool checkShopIfCanBuy) override;
    // Resolved once the camera is over the cell.
    static engine::Promise<void> GoToPoint(IsoCell cell);

    std::shared_ptr<TaskFastSearchControllerData> TaskData;

private:
    // The step on the player's home farm.
    void Act(bool checkShopIfCanBuy);
    void ShowQuestsOrStoryMap() const;
    void GoToGuests() const;
    static void GoToModel(std::string_view modelId);
};
