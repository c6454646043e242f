#pragma once
// The estate postman stops where he walks, says one line and, with his tap,
// opens the panel of his current state.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/StepsTutor/ComplexTutorStep.h"

class AfterEstate2Tutor;

class AfterEstate2Step1 : public ComplexTutorStep {
public:
    explicit AfterEstate2Step1(AfterEstate2Tutor& tutor);

    engine::Promise<void> Run() override;

private:
    static engine::Promise<void> MoveCameraToPostman();
    static void SetStandPostman();
    static engine::Promise<void> ShowPostmanLine();
    static void OnClickToPostman();

    AliveGuard _alive;
};
