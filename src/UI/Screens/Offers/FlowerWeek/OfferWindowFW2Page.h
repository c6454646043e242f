#pragma once
// One week's page of a flower-week window: a banner per day that loops the
// animation of its day's state ("st_0" not open, "st_1" open, "st_2" ended)
// and plays the transitions of the reward chain; a tap on the banner of an
// opened day shows that day in the window's task panel.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
}
class OfferWindowFW2;
class UserOfferFlowersDay;
class UserOfferFlowersWeek;

class OfferWindowFW2Page : public engine::Component {
public:
    static constexpr const char* ANIM_PREFIX = "st_";

    // Index = day id - 1; the template's nodes "TaskBanner0", "TaskBanner1", ...
    std::vector<engine::Handle<engine::SkeletonGraphic>> TaskBanners;
    std::map<engine::SkeletonGraphic*, const UserOfferFlowersDay*> days;
    const UserOfferFlowersWeek* Week = nullptr;
    OfferWindowFW2* Window = nullptr;

    void Init(OfferWindowFW2* window, const UserOfferFlowersWeek* week);
    virtual void SetupBanners();
    virtual void BannerClick(engine::SkeletonGraphic* banner);
    // Resolved when a one-shot animation completes; at once for a loop or without the banner's skeleton.
    engine::Promise<void> PlayAnim(engine::SkeletonGraphic* banner, const std::string& animationName, bool loop);
    // The current day's banner plays its transition into the state, then loops it.
    engine::Promise<void> SetBannerState(int state);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The day the banner shows; null for none.
    const UserOfferFlowersDay* DayOf(engine::SkeletonGraphic* banner) const;

private:
    // Loops the state's animation; a banner without it is drawn in the state's look.
    void LoopState(engine::SkeletonGraphic* banner, int state);

    engine::CompositeDisposable _clicks;
};
