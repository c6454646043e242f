#pragma once
// The workshop story offer's window. Its pages are not built yet: the HUD's story icon
// knows it only by its class, to refresh when it closes, and a task's reward is
// taken through it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class UserStoryOfferMeta1;
class UserStoryOfferMeta1Task;

class StoryOfferMeta1Window : public AbstractWindow {
public:
    // The building drops, the items fly in, the fifth task's building goes to the
    // store, then the task's end rides with the next batch.
    static void TakeReward(UserStoryOfferMeta1& offer, UserStoryOfferMeta1Task& task);
};
