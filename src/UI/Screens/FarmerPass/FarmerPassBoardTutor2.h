#pragma once
// The last window of the pass's board tutorial: the player's character points
// at the HUD's pass button, of which the window shows a blinking copy. The
// pass token icon plays its tutorial state meanwhile and hides one second of
// real time after the close. Opening it marks the token's step as shown.

#include "UI/Screens/FarmerPass/FarmerPassBoardTutorBase.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class BasicButton;

class FarmerPassBoardTutor2 : public FarmerPassBoardTutorBase {
public:
    static constexpr float BACK_ALPHA = 0.8f;
    static constexpr float TOKEN_HIDE_DELAY = 1.0f;
    static constexpr const char* TOKEN_TUTOR_PARAMETER = "tutor";

    // Closes the other windows first; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of();

    bool HideHudAll() const override { return false; }
    bool HideHudButtons() const override { return false; }
    void Init();
    void Close() override;

    engine::Handle<BasicButton> fpWindowOpener;
    // The copy of the HUD's pass button while it shows.
    engine::Handle<BasicButton> PassButtonCopy;

protected:
    void OnAwake() override;
    // Interactive at once, without the opening animation.
    void Start() override;

private:
    void CopyPassButton();
    void DestroyCopyAndClose();
    void AfterDelay();
};
