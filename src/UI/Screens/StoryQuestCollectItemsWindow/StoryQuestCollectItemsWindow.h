#pragma once
// The collect-items group of a story location: a row per task quest, up to
// four, with its progress and its gift or check mark, and the main gift. On
// opening it pays every completed task quest not yet rewarded, the rows one
// after the other; once all are done it pays the main prize, closes and shows
// the items won.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class StoryQuestCollectItemsItem;
class UserQuestLocation;
class UserStoryCollectItemsQuest;
class WindowsController;

class StoryQuestCollectItemsWindow : public AbstractWindow {
public:
    static constexpr int MAX_ITEMS = 4;
    static constexpr const char* ITEM_TEMPLATE_PATH = "Windows/StoryQuestCollectItemsItem";

    // On top of the others, which stay; none when refused.
    static StoryQuestCollectItemsWindow* Of(WindowsController& windows, std::shared_ptr<UserStoryCollectItemsQuest> group);
    // The gift box's picture, or a stand-in named for the gift where it has no art.
    static void ShowGiftPicture(engine::Image& image);

    void Init(std::shared_ptr<UserStoryCollectItemsQuest> group);
    engine::Promise<void> AutoCompleteTaskQuests();
    // True when the main prize was paid.
    engine::Promise<bool> CheckMainReward();

    engine::Handle<engine::Text> TextTitle;
    engine::Handle<engine::Text> TextGift;
    engine::Handle<engine::Image> GiftIcon;
    engine::Handle<engine::RectTransform> ItemContainer;
    std::shared_ptr<UserStoryCollectItemsQuest> userStoryCollectItemsQuest;
    std::vector<engine::Handle<StoryQuestCollectItemsItem>> itemClips;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void Draw();
    void StartGiftWobble();
    engine::Promise<void> PayNext(std::shared_ptr<std::vector<UserQuestLocation*>> queue);

    engine::Sequence _giftWobble;
    // Where the won items show.
    engine::Handle<WindowsController> _windows;
};
