#pragma once
// The notification tutorial: on the player's own farm the character thinks
// aloud while a hand points at the HUD's settings button; when the settings
// window opens, its notification button pulses for as long as it is there.

#include "Tutors/ITutor.h"
#include "Tutors/TutorThought.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"

#include <string>

class AbstractWindow;
class UserMap;

class TutorNotify : public ITutor {
public:
    static constexpr const char* BUBBLE_KEY = "tutor_notif_1";
    static constexpr float HAND_ROTATION = 180.0f;
    static constexpr float PULSE_SCALE = 0.9f;
    // There and back.
    static constexpr float PULSE_TIME = 1.0f;

    void Start() override;
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorNotify"; }

    // The player's own farm is shown.
    static bool IsAtHome();
    // The hold, the bubble and the hand of Start.
    void InitTutor();

private:
    void OnOpenWindow(AbstractWindow* window);
    void OnMapLoad(const UserMap& map);
    void CreateHand();

    TutorThought _thought;
    engine::Disposable _onOpenWindow;
    engine::Disposable _onMapLoad;
    AliveGuard _alive;
};
