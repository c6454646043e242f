#pragma once
// Tells about a scheduled contest and lets the player sign up.

#include "UI/Screens/Pvp2/PvpEnterWindowBase.h"

#include "engine/core/Promise.h"

class WindowsController;

class PvpEnterInfoWindow : public PvpEnterWindowBase {
public:
    // True once the player signed up, false when the window closed otherwise; refused, false at once.
    static engine::Promise<bool> Of(std::shared_ptr<UserPVPTime> schedule);
    static engine::Promise<bool> Of(WindowsController& windows, std::shared_ptr<UserPVPTime> schedule);

    std::string ClassName() const override { return "PvpEnterInfoWindow"; }

    engine::Promise<bool> closePromise;

protected:
    void OnAwake() override;
    const char* DescKey() const override { return "pvp_text_info"; }
    const char* ButtonKey() const override { return "got_it"; }
    void OnEntered() override;
};
