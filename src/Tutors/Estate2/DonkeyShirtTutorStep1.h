#pragma once
// The animal upgrader's training base with its clothing bonus: the upgrader
// rests from taps for a moment when its own second tutorial is still due, the
// camera goes to it, its window opens with its own tutorial parts, the young
// woman says one line over it, and a hand points at the upgrader for a while.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

class DonkeyShirtTutor;

class DonkeyShirtTutorStep1 : public ComplexTutorStep {
public:
    static constexpr float UPGRADER_REST_SECONDS = 1.0f;
    static constexpr float FINGER_SECONDS = 4.0f;

    explicit DonkeyShirtTutorStep1(DonkeyShirtTutor& tutor);

    engine::Promise<void> Run() override;

private:
    DonkeyShirtTutor& Shirt() const;
    engine::Promise<void> PreRun();
    static void SetupPerses() { SetPlayerShown(false); }
    static void ShowRealPerses() { SetPlayerShown(true); }
    static void SetPlayerShown(bool shown);
    engine::Promise<void> MoveCameraToAnimalUpgrader();
    static engine::Promise<void> ShowUpgraderWindow();
    static engine::Promise<void> ShowShirtLine();
    void ShowFingerOnAnimalUpgrader();

    AliveGuard _alive;
};
