#pragma once
// The fifth meta event's window: a main page with the event's layered scene,
// the producer's replica and the go-to button, and a rewards page with one
// reward item per task. It holds no offer of its own: every step reads the
// player's available event again. The HUD's story icon knows it by its class,
// to refresh when it closes.

#include "UI/Screens/Offers/Meta5/Meta5WindowPage.h"
#include "UI/Screens/StoryOffers/MetaEventWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class Meta5WindowPageMain;
class UserStoryOfferMeta5;
class UserStoryOfferMeta5Task;

class StoryOfferMeta5Window : public MetaEventWindow<StoryOfferMeta5Window, Meta5WindowPage> {
public:
    // Opens over the other windows, the top one minimised; null when refused.
    static StoryOfferMeta5Window* Of();
    // The player's available event; none without one.
    static std::shared_ptr<UserStoryOfferMeta5> OfferMeta();
    // The event's current task; none once all are complete or without the event.
    static UserStoryOfferMeta5Task* CurrentTask();

    void Init();
    void TabClick(const Tab& clickedTab, bool hideAlarm);
    engine::Promise<void> MoveTo(int stage);
    void ShowProducerReplica(int stage);
    void SetControlsVisibility(bool visible);

    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferMeta5Window"; }

    engine::Handle<Meta5WindowPageMain> pageMain;

protected:
    void OnAwake() override;
};
