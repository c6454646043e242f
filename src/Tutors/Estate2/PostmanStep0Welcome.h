#pragma once
// The welcome: the staged postman walks up to the staged young couple, the
// three talk, and they walk off; the real postman takes over where the
// staged one stopped.

#include "Tutors/Estate2/PostmanTutorStep.h"

class PostmanStep0Welcome : public PostmanTutorStep {
public:
    static constexpr IsoCell PostmanPosition1{21, 61};
    static constexpr IsoCell PostmanPosition2{21, 65};
    static constexpr IsoCell GuyPosition{21, 67};
    static constexpr IsoCell GirlPosition{20, 67};

    using PostmanTutorStep::PostmanTutorStep;

    engine::Promise<void> Run() override;

protected:
    // Whether the step ran or was skipped on a resumed run.
    void Dispose() override;

private:
    // The real postman and the player's character step aside for the staged scene.
    static void PreRun();
    engine::Promise<void> PostmanGoToBoard();
    engine::Promise<void> Dialogue();
    engine::Promise<void> MoveAway();
};
