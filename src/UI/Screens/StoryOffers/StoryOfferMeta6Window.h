#pragma once
// The sixth meta event's window: a main page with one reward figure per task
// on a strip, and a rewards page with one reward item per task. It holds no
// offer of its own: every step reads the player's available event again. The
// HUD's story icon knows it by its class, to refresh when it closes.

#include "UI/Screens/Offers/Meta6/Meta6WindowPage.h"
#include "UI/Screens/StoryOffers/MetaEventWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class Meta6WindowPageMain;
class UserStoryOfferMeta6;
class UserStoryOfferMeta6Task;

class StoryOfferMeta6Window : public MetaEventWindow<StoryOfferMeta6Window, Meta6WindowPage> {
public:
    static constexpr float HINT_MAX_WIDTH = 450.0f;

    // Opens over the other windows, the top one minimised; null when refused.
    static StoryOfferMeta6Window* Of();
    // The player's available event; none without one.
    static std::shared_ptr<UserStoryOfferMeta6> OfferMeta();
    // The event's current task; none once all are complete or without the event.
    static UserStoryOfferMeta6Task* CurrentTask();
    // The event's tasks in ascending id; none without the event.
    static std::vector<UserStoryOfferMeta6Task*> OrderedTasks();

    void Init();
    void TabClick(const Tab& clickedTab, bool hideAlarm);
    // While a reward waits the window stays, saying so over the button; else
    // it closes onto the current task's island.
    void GoTo(engine::GameObject& button);
    engine::Promise<void> UnlockItem(int itemId);
    engine::Promise<void> MoveTo(int stage);
    void SetControlsVisibility(bool visible);

    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferMeta6Window"; }

    engine::Handle<Meta6WindowPageMain> pageMain;

protected:
    void OnAwake() override;
};
