#pragma once
// After the cat's first feeding: the camera on the cat and a bubble about
// what it brings.

#include "Tutors/StepsTutor/ComplexTutorStep.h"

class EstateCatTutor;

class EstateCatStep2 : public ComplexTutorStep {
public:
    explicit EstateCatStep2(EstateCatTutor& tutor);

    engine::Promise<void> Run() override;

private:
    void MoveCameraToPet();
    static engine::Promise<void> ShowDialog3();
};
