#pragma once
// What the story and event icons share: the alarm badge, the bubble's pacer
// and the subscriptions they hold while a panel has them.

#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OfferIconListeners.h"
#include "UI/HUD/Offers/StoryOfferMetaProgressGOController.h"

#include <memory>
#include <typeinfo>

class OfferIconSvetofor;
class UserStoryOffer;

class OfferIconStoryBase : public OfferIcon {
public:
    StoryOfferMetaProgressGOController* ProgressGOController() const { return progressGOController.get(); }
    using OfferIcon::ShowHideAlarm;
    void RemoveListeners() override;

    // A task is active, or all are complete while the offer runs, or the current one waits on another island.
    static bool StoryNeedAlarm(const UserStoryOffer& offer);

protected:
    void CreateProgressGOController();
    // The pacer's turn for a story offer; a missing offer counts as not grouped.
    void UpdateProgressGO(bool needAlarm, const UserStoryOffer* offer);
    // Queues a message on the bubble, when the icon has one.
    void QueueMessage(const std::string& key);
    static void SetLamps(OfferIconSvetofor* lamps, int count);

    template <class T, class Data>
    static bool IsExactly(const Data* data)
    {
        return data != nullptr && typeid(*data) == typeid(T);
    }

    std::unique_ptr<StoryOfferMetaProgressGOController> progressGOController;
    OfferIconListeners listeners;
};
