/*
 * Wraps a PartyForestTutorSecatorStepDrop for one fixed cell and adds a text line to it. The inner
 * step's Run gives the promise that ends this step, and its ForestClearPromise closes the line
 * earlier, before the pick-up.
 */
#include "Tutors/Party/PartyForestTutorStep2.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartyForestTutorSecatorStepDrop.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"

#include "engine/scene/Handle.h"

PartyForestTutorStep2::PartyForestTutorStep2(PartyForestStartTutor& tutor) : ComplexTutorStep(tutor) {}

// Defined here because unique_ptr needs the complete type of the inner step to delete it, and the
// header only declares that type.
PartyForestTutorStep2::~PartyForestTutorStep2() = default;

PartyForestStartTutor& PartyForestTutorStep2::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

engine::Promise<void> PartyForestTutorStep2::Run()
{
    PartyForestWindow* window = Forest().forestWindow.Get();
    if (window == nullptr) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    window->CanClose.SetValue(false);
    _clearing = std::make_unique<PartyForestTutorSecatorStepDrop>(Forest(), IsoCell{COLUMN, ROW});
    engine::Promise<void> done = _clearing->Run();
    // If the clearing has already been reported when Run returns, no line opens.
    if (_clearing->ForestClearPromise.IsPending()) {
        const engine::Handle<LineTutorWindow> line(
            Forest().ShowLineTutorWindow(LineTutorWindow::TutorAlign::TopRight, LINE, nullptr, std::nullopt, false));
        _clearing->ForestClearPromise.Done([line] {
            if (LineTutorWindow* shown = line.Get()) {
                shown->Close();
            }
        });
    }
    return done;
}

void PartyForestTutorStep2::Dispose()
{
    if (_clearing != nullptr) {
        _clearing->DisposeOnce();
    }
}
