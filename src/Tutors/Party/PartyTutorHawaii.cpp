#include "Tutors/Party/PartyTutorHawaii.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <utility>

int PartyTutorHawaii::TutorsData()
{
    return Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->GetInt(KEY) : 0;
}

bool PartyTutorHawaii::WasTutorStatic(int step) { return (TutorsData() & step) == step; }

bool PartyTutorHawaii::NeedTutor(int tutorStep) const { return (tutorStep & ~TutorsData() & 0xFFFF) != 0; }

void PartyTutorHawaii::SaveTutor(int tutorStep) { SaveSteps(tutorStep); }

void PartyTutorHawaii::SaveSteps(int tutorStep)
{
    const int saved = TutorsData();
    if ((saved | tutorStep) == saved || Game::User == nullptr || Game::User->Settings == nullptr) {
        return;
    }
    Game::User->Settings->Set(KEY, saved | tutorStep, true);
}

engine::Promise<void> PartyTutorHawaii::CheckAndShow(int tutorStep, std::function<engine::Promise<void>()> tutorPromise)
{
    if (!NeedTutor(tutorStep)) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> shown;
    try {
        shown = tutorPromise ? tutorPromise() : engine::Promise<void>::Resolved();
    } catch (...) {
        shown = engine::Promise<void>::Rejected(std::current_exception());
    }
    engine::Promise<void> done;
    // The step may end after its tutorial is gone: the save needs only the step.
    auto save = [tutorStep, done]() mutable {
        SaveSteps(tutorStep);
        done.Resolve();
    };
    shown.Done(save, [save](const std::exception_ptr&) mutable { save(); });
    return done;
}
