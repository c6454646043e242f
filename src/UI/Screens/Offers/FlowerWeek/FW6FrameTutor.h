#pragma once
// The new-year flower event's help frame; its seventh page also shows the
// bonus of skin slots that the shed's current level gives.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

class FW6FrameTutor : public Meta2FrameTutor {
public:
    static constexpr int SHED_BONUS_PAGE = 6;

    // Opens over the other windows; resolved when it closes, at once when none opens.
    static engine::Promise<void> Of();

    engine::Handle<engine::Text> UIText;

    void SwitchPage() override;

protected:
    void OnAwake() override;
};
