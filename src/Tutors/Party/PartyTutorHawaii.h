#pragma once
// The Hawaii party's tutorial: the host and its steps, saved as flags of one
// setting. The island's scripted steps come with the island's first-steps work;
// until then it starts none of its own, and the windows that show one of its
// steps go through CheckAndShow.

#include "Tutors/Party/PartyTutor.h"

#include <string>
#include <string_view>

class PartyTutorHawaii : public PartyTutor {
public:
    static constexpr std::string_view KEY = "party1_tutor";

    PartyTutorHawaii() : PartyTutor(std::string(KEY)) {}
    std::string ToString() const override { return "PartyTutorHawaii"; }

    std::string PERS_ICON() const override { return "leya"; }
    std::string PERS_NAME() const override { return "director_party1"; }
    std::string EMO_NORMAL() const override { return "normal"; }
    std::string EMO_JOY() const override { return "joy"; }
    std::string EMO_SAD() const override { return "sad"; }
    std::string EMO_PENSIVE() const override { return "pensive"; }
    std::string EMO_SURPRISED() const override { return "surprised"; }

    // Some flag of the step is not saved yet.
    bool NeedTutor(int tutorStep) const override;
    // Adds the step's flags to the saved ones and tells the server; nothing when none is new.
    void SaveTutor(int tutorStep) override;
    // The step runs when due; it is saved whether it ends well or fails.
    engine::Promise<void> CheckAndShow(int tutorStep, std::function<engine::Promise<void>()> tutorPromise) override;

    // Every flag of the step is saved.
    static bool WasTutorStatic(int step);

private:
    static int TutorsData();
    static void SaveSteps(int tutorStep);
};
