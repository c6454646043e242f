#pragma once
// Invites the player into a running contest.

#include "UI/Screens/Pvp2/PvpEnterWindowBase.h"

#include "engine/core/Promise.h"

class WindowsController;

class PvpEnterWithPrizeWindow : public PvpEnterWindowBase {
public:
    // Resolved once the player entered; it stays pending when the window
    // closes without entering, so that nothing waiting on it goes on.
    static engine::Promise<void> Of(std::shared_ptr<UserPVPTime> schedule);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserPVPTime> schedule);

    std::string ClassName() const override { return "PvpEnterWithPrizeWindow"; }

    engine::Promise<void> closePromise;

protected:
    const char* DescKey() const override { return "pvp_text_info_2"; }
    const char* ButtonKey() const override { return "enter"; }
    void OnEntered() override;
};
