#pragma once
// A locked story chest: a tap opens a two-choice bubble, paying the items it
// asks for or, when the player lacks them and an advert is ready, watching an
// advert. Either way the figure crushes it and one removal request is sent.
// When the chest offers a doubling advert, the request waits for the reward
// window that opens with the chest's drop.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

#include "Core/Ads/AdOptions.h"
#include "IsoEngine/IsoCell.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class BubbleOptions;
class IsoObject;

class StoryObjectLockerContainerComponent : public MapObjectStoryComponentAbstract {
public:
    static constexpr const char* ADVERT_ICON = "img/Bank/icon_free_video";

    void Create() override;
    void Destroy() override;
    // Opens the bubble; the tap always stops here.
    bool OnClick() override;
    // A simulated tap passes the chest by unless its bubble is open.
    bool OnSimulateClick() override;

    void ShowBubble();
    void KillBubble();
    void OnNotEnough();
    void OnCrashContainer();
    engine::Promise<void> OnEndCrash(int energy);
    void OnCrashContainerAdvert();
    void OnEndCrashAdvert(const AdOptions* adOptions);
    // Once only: with a doubling advert to offer (and checkAd), the model is
    // removed here and the request waits for the reward window.
    void TrySendRequest(bool checkAd, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove);
    // The removed chest's drop: the reward window sends the request and gives it.
    void OnDropRemove(const std::vector<ItemCount>& drop);

    BubbleOptions* Bubble() const { return _bubble.Get(); }
    bool NeedAd() const { return _request->NeedAd; }
    bool IsQuerySended() const { return _request->IsQuerySended; }

private:
    // The request outlives the component: the reward window sends it after
    // the chest has left the island.
    struct RemovalRequest {
        std::shared_ptr<UserMapStoryObject> Model;
        // The island whose stock takes the drop.
        int AreaId = 0;
        bool NeedAd = false;
        bool IsQuerySended = false;
    };

    static void SendRequest(
        RemovalRequest& request, bool checkAd, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove);
    static void DropRemove(const std::shared_ptr<RemovalRequest>& request, const std::vector<ItemCount>& drop);
    // A reward for the model's own advert point is ready.
    bool ModelAdvertAvailable() const;
    // The request keeps the model alive once it has left the island.
    void TakeModel();
    void FollowNeededCount(const ItemCount& need);
    void StartCrush(OnEndCrashAction onEnd, std::optional<AdOptions> adOptions);

    engine::Handle<BubbleOptions> _bubble;
    std::shared_ptr<RemovalRequest> _request = std::make_shared<RemovalRequest>();
    engine::CompositeDisposable _touchUps;
    engine::Disposable _neededCount;
};
