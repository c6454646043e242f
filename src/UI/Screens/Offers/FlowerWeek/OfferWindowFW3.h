#pragma once
// The third flower event's window: the flower-week window with its own offer,
// help frame and in-window tutorial, which frees the tutorial's input lock.

#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

class OfferWindowFW3 : public OfferWindowFW2 {
public:
    static constexpr const char* TUTOR_LOCK_KEY = "fw3_tutor";

    static OfferWindowFW3* Of(bool closeOthers) { return OpenAs<OfferWindowFW3>(closeOthers); }
    static engine::Promise<OfferWindowFW3*> OfQueued() { return OpenQueuedAs<OfferWindowFW3>(); }

    // The event's offer only while it is available.
    UserOfferFlowers* OfferFW() const override;
    engine::Promise<void> WindowTutor(std::function<void()> onStart) override;
    void SetupTutorButton() override;
    engine::Promise<void> ShowTutorDialogues(int chapter) override;
};
