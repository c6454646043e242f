#pragma once
// The fifth flower event's window: the flower-week window with its own offer,
// help frame, in-window tutorial and chapter dialogues.

#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

class OfferWindowFW5 : public OfferWindowFW2 {
public:
    static OfferWindowFW5* Of(bool closeOthers) { return OpenAs<OfferWindowFW5>(closeOthers); }
    static engine::Promise<OfferWindowFW5*> OfQueued() { return OpenQueuedAs<OfferWindowFW5>(); }

    // The player's first offer of this event, whatever its state.
    UserOfferFlowers* OfferFW() const override;
    engine::Promise<void> WindowTutor(std::function<void()> onStart) override;
    void SetupTutorButton() override;
    engine::Promise<void> ShowTutorDialogues(int chapter) override;
};
