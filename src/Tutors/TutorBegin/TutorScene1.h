#pragma once
// Step 1: the welcome screen, then the house repaired.

#include "Tutors/TutorBegin/TutorSceneRepairBase.h"

#include "IsoEngine/IsoCell.h"

class TutorScene1Welcome;

class TutorScene1 : public TutorSceneRepairBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_n_1";
    static constexpr IsoCell startPlayerPos{24, 67};

    explicit TutorScene1(TutorBegin& tutorBegin);

    engine::Promise<void> Prepare() override;
    void Play() override;
    TutorScene1Welcome* Welcome() const { return tutorSceneWelcome.Get(); }

protected:
    // The first tap on the welcome; later ones do nothing.
    void ProcessTutor() override;

private:
    engine::Handle<TutorScene1Welcome> tutorSceneWelcome;
    bool welcomeScreenClosed = false;
};
