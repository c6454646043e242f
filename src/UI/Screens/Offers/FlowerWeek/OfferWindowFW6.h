#pragma once
// The new-year flower event's window: the flower-week window with its own
// offer, help frame and tutorials, the last week's reward decor, the week's
// start tutorial when it opens or after a paid early start, and the sock
// sounds of a claim.

#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

namespace engine {
class RectTransform;
}
class UserOfferFlowers6;

class OfferWindowFW6 : public OfferWindowFW2 {
public:
    static constexpr int DECOR_WEEK = 4;
    static constexpr const char* DECOR_SUFFIX = "_window";
    static constexpr const char* DECOR_ANIMATION = "window";
    static constexpr float DECOR_BORDER = 5;

    static OfferWindowFW6* Of(bool closeOthers) { return OpenAs<OfferWindowFW6>(closeOthers); }
    static engine::Promise<OfferWindowFW6*> OfQueued() { return OpenQueuedAs<OfferWindowFW6>(); }

    engine::Handle<engine::RectTransform> rewardDecor;

    // The player's first offer of this event, whatever its state.
    UserOfferFlowers* OfferFW() const override;
    UserOfferFlowers6* OfferFW6() const;
    engine::Promise<void> WindowTutor(std::function<void()> onStart) override;
    void Init() override;
    void SetupTutorButton() override;
    void PlaySoundAfterGetReward() override;
    engine::Promise<void> ShowTutorDialogues(int chapter) override;
    void SpeedUp() override;

    // The decor of week 4's first reward entity; nothing without one.
    void SetDecorGraphic();
    void TryShowChapterStartTutor();
    engine::Promise<void> ShowStartTutorDialogues(int chapter);

protected:
    void OnAwake() override;
    OfferWindowFW2Page& AttachPage(engine::GameObject& node) override;
};
