#pragma once
// The fourth flower event's window: the flower-week window with its own offer,
// help frame and in-window tutorial; a finished week's chapter scene plays on
// the map, so the window closes first and the player's character stands by
// the event character until the scene is over.

#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

class OfferWindowFW4 : public OfferWindowFW2 {
public:
    static OfferWindowFW4* Of(bool closeOthers) { return OpenAs<OfferWindowFW4>(closeOthers); }
    static engine::Promise<OfferWindowFW4*> OfQueued() { return OpenQueuedAs<OfferWindowFW4>(); }

    // The player's first offer of this event, whatever its state.
    UserOfferFlowers* OfferFW() const override;
    engine::Promise<void> WindowTutor(std::function<void()> onStart) override;
    void SetupTutorButton() override;
    engine::Promise<void> ShowTutorDialogues(int chapter) override;
};
