#pragma once
// The racing tutorial: the player worries about the race while the HUD's
// racing button blinks; its first tap opens the racing window with the
// window's own tutorial, later taps without it.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "engine/core/Disposable.h"

#include <string>

class BasicButton;

class TutorRacing : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_racing_text_1";
    static constexpr float LOOK_OFFSET = 0.8f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorRacing"; }

    static BasicButton* RacingButton();

private:
    // The button keeps what it is given here, whatever becomes of the tutor.
    static void TakeOverButton(BasicButton& button);
    void OnWindowOpen();

    TutorThought _thoughts;
    engine::Disposable _onOpenWindow;
    AliveGuard _alive;
};
