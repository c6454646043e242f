#pragma once
// The way to the second estate: the young couple rejoice by the estate
// building and a hand points at it until the player taps it.

#include "Tutors/Estate2/PostmanTutorStep.h"

class PostmanStep3EstateTutorHand : public PostmanTutorStep {
public:
    static constexpr IsoCell GirlPos{41, 81};
    static constexpr IsoCell GuyPos{41, 80};
    static constexpr float CAMERA_TO_ESTATE_TIME = 0.5f;

    using PostmanTutorStep::PostmanTutorStep;

    engine::Promise<void> Run() override;

private:
    void CreateHand();
    void MakePersHappy();
    void MoveToEstate();
    engine::Promise<void> WaitClickOnEstate();
};
