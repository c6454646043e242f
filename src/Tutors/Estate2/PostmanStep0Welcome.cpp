/*
 * Plays the welcome scene with staged characters while the real ones are hidden. Run is a strict
 * sequence of promises: camera and cutscene start together, then the postman's walk with the
 * camera following, the cutscene's end, three spoken lines and the walk away. Each stage starts
 * when the one before it has resolved, so positions read inside a stage are those the earlier
 * stages left behind. The real characters are hidden at the start and once more at the end, and
 * Dispose is what shows them again.
 */
#include "Tutors/Estate2/PostmanStep0Welcome.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersMoveTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersTpTutorAction.h"

#include <vector>

namespace {

constexpr float WELCOME_ZOOM = 1.0f;
constexpr float WELCOME_BOARD_CAMERA_TIME = 3.0f;
constexpr IsoCell WELCOME_BOARD_CAMERA_SHIFT{1, 1};

IsoCell StagedCellOf(const MapObjectPersComponent* pers)
{
    // Without a character or its map object the result is a default cell, so a dialogue can still
    // be built.
    return pers != nullptr && pers->MapObject != nullptr ? pers->MapObject->Position() : IsoCell{};
}

engine::Promise<void> StagedWalkTo(MapObjectPersComponent* pers, IsoCell cell) { return PersMoveTutorAction(pers, cell).Run(); }

} // namespace

engine::Promise<void> PostmanStep0Welcome::Run()
{
    if (PostmanTutor::Home() == nullptr) {
        return Refuse("no home map");
    }
    // Both calls come before the first camera move, so the staged characters have already replaced
    // the real ones when the view arrives.
    Tutor().ShowStaged(true, true, true);
    PreRun();
    return engine::Promise<void>::All({CameraTutorAction(PostmanPosition1, WELCOME_ZOOM, CAMERA_TIME).Run(), StartCutscene()})
        .Then(WhileAlive([this] {
            // The view is centred one cell past the postman's goal on both axes: 21 + 1 and 65 + 1
            // give the cell (22, 66).
            const IsoCell boardView{PostmanPosition2.x + WELCOME_BOARD_CAMERA_SHIFT.x, PostmanPosition2.y + WELCOME_BOARD_CAMERA_SHIFT.y};
            return engine::Promise<void>::All(
                {CameraTutorAction(boardView, WELCOME_ZOOM, WELCOME_BOARD_CAMERA_TIME).Run(), PostmanGoToBoard()});
        }))
        .Then(WhileAlive([this] { return EndCutscene(); }))
        .Then(WhileAlive([this] { return Dialogue(); }))
        .Then(WhileAlive([this] { return MoveAway(); }))
        .Then(WhileAlive([] {
            PostmanTutor::HideRealPerses();
            return engine::Promise<void>::Resolved();
        }));
}

void PostmanStep0Welcome::PreRun() { PostmanTutor::HideRealPerses(); }

void PostmanStep0Welcome::Dispose() { PostmanTutor::ShowRealPerses(); }

engine::Promise<void> PostmanStep0Welcome::PostmanGoToBoard()
{
    MapObjectPersComponent* postman = Tutor().Postman;
    // The jump to the start cell must finish before the walk begins, or the walk would start from
    // wherever the staged postman stood. From (21, 61) to (21, 65) he then covers four cells along
    // y.
    return PersTpTutorAction(postman, PostmanPosition1, 0.0f).Run().Then(WhileAlive([this] {
        return StagedWalkTo(Tutor().Postman, PostmanPosition2);
    }));
}

engine::Promise<void> PostmanStep0Welcome::Dialogue()
{
    if (Game::Sound) {
        Game::Sound->PlayOnGuyClick();
    }
    PostmanTutor& tutor = Tutor();
    auto greeting = std::make_shared<DialogueBuilder>();
    // Every action here is followed by NotWaitAction, so the camera, the postman's animation and
    // the couple's approach can overlap with the text. In the two later lines the closing
    // animation goes without it.
    greeting->SetRightPers(POSTMAN_ICON, POSTMAN_NAME)
        .SetLeftActive(false)
        .SetDialogue("es2_pstmn_1_1")
        .AddCameraAction(StagedCellOf(tutor.Postman), 0, CAMERA_TIME)
        .NotWaitAction()
        .AddAnimAction(tutor.Postman, "alarm")
        .NotWaitAction()
        .AddMoveAction(tutor.Guy, GuyPosition)
        .NotWaitAction()
        .AddMoveAction(tutor.Girl, GirlPosition)
        .NotWaitAction();
    return Speak(greeting)
        .Then(WhileAlive([this] {
            // Built inside the continuation and not up front, because StagedCellOf reads the
            // girl's cell at once and the greeting has just sent her walking.
            PostmanTutor& staged = Tutor();
            auto letter = std::make_shared<DialogueBuilder>();
            letter->SetRightPers(POSTMAN_ICON, POSTMAN_NAME)
                .SetLeftPers(GIRL_ICON, GIRL_NAME)
                .SetLeftActive(true)
                .SetDialogue("es2_pstmn_1_2")
                .AddCameraAction(StagedCellOf(staged.Girl), 0, CAMERA_TIME)
                .NotWaitAction()
                .AddAnimAction(staged.Girl, "letter");
            return Speak(letter);
        }))
        .Then(WhileAlive([this] {
            PostmanTutor& staged = Tutor();
            auto farewell = std::make_shared<DialogueBuilder>();
            farewell->SetRightPers(POSTMAN_ICON, POSTMAN_NAME)
                .SetLeftPers(GIRL_ICON, GIRL_NAME)
                .SetLeftActive(false)
                .SetDialogue("es2_pstmn_1_4")
                .AddCameraAction(StagedCellOf(staged.Postman), 0, CAMERA_TIME)
                .NotWaitAction()
                .AddAnimAction(staged.Postman, "alarm");
            return Speak(farewell);
        }));
}

engine::Promise<void> PostmanStep0Welcome::MoveAway()
{
    PostmanTutor& tutor = Tutor();
    const MapObjectEstatePostman* real = PostmanTutor::EstatePostman();
    // The staged postman walks to the real one's cell, so that the later swap between them shows
    // no jump. PostmanStartPos stands in when there is no real postman.
    const IsoCell realCell = real != nullptr ? real->Position() : PostmanTutor::PostmanStartPos;
    return engine::Promise<void>::All({StagedWalkTo(tutor.Guy, PostmanTutor::GuyStartPos), StagedWalkTo(tutor.Girl, PostmanTutor::GirlStartPos),
        StagedWalkTo(tutor.Postman, realCell)});
}
