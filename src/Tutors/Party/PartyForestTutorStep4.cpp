/*
 * Shows a text line and runs a PartyForestTutorStepUseBoost under it. The line opens before the
 * tool step starts and closes when that step's promise settles, whether it succeeds or fails.
 */
#include "Tutors/Party/PartyForestTutorStep4.h"

#include "Tutors/Party/PartyForestStartTutor.h"
#include "Tutors/Party/PartyForestTutorStepUseBoost.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"

#include "engine/scene/Handle.h"

PartyForestTutorStep4::PartyForestTutorStep4(PartyForestStartTutor& tutor) : ComplexTutorStep(tutor) {}

PartyForestTutorStep4::~PartyForestTutorStep4() = default;

PartyForestStartTutor& PartyForestTutorStep4::Forest() const { return static_cast<PartyForestStartTutor&>(Tutor); }

engine::Promise<void> PartyForestTutorStep4::Run()
{
    PartyForestWindow* window = Forest().forestWindow.Get();
    if (window == nullptr) {
        return PartyForestStartTutor::StepFailed("no forest window");
    }
    window->CanClose.SetValue(false);
    const engine::Handle<LineTutorWindow> line(
        Forest().ShowLineTutorWindow(LineTutorWindow::TutorAlign::TopRight, LINE, nullptr, std::nullopt, false));
    // Kept as a member because the step must outlive Run: its promise settles only after the
    // player has used the tool.
    _toolStep = std::make_unique<PartyForestTutorStepUseBoost>(Forest(), IsoCell{COLUMN, ROW}, TOOL);
    const auto closeLine = [line] {
        if (LineTutorWindow* shown = line.Get()) {
            shown->Close();
        }
    };
    // Both handlers close the line and then pass the outcome on unchanged, so a failed tool step
    // still fails this one.
    return _toolStep->Run().Then(
        [closeLine] {
            closeLine();
            return engine::Promise<void>::Resolved();
        },
        [closeLine](const std::exception_ptr& error) {
            closeLine();
            return engine::Promise<void>::Rejected(error);
        });
}

void PartyForestTutorStep4::Dispose()
{
    // Null when Run was not called or stopped at the window check.
    if (_toolStep != nullptr) {
        _toolStep->DisposeOnce();
    }
}
