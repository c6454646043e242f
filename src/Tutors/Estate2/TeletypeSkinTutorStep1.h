#pragma once
// The camera on the teletype, its window opened (after the free refresh when
// one is due) and one line of the player's character over it.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

class TeletypeSkinTutor;

class TeletypeSkinTutorStep1 : public ComplexTutorStep {
public:
    explicit TeletypeSkinTutorStep1(TeletypeSkinTutor& tutor);

    engine::Promise<void> Run() override;

private:
    TeletypeSkinTutor& Teletype() const;
    engine::Promise<void> MoveCameraToTeletype();
    engine::Promise<void> ShowTeletypeWindow();
    static engine::Promise<void> ShowTeletypeLine();

    AliveGuard _alive;
};
