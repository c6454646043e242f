/*
 * Plays one scripted meeting as a promise chain: the camera goes to the postman, he is stopped,
 * says his line and is then clicked as if by the player. The helpers are static and look the
 * postman up anew from the current map, so no pointer to him is held across the waits. If he is
 * missing before the line, the chain is rejected; if he goes during the line, only the click is
 * dropped.
 */
#include "Tutors/Estate2/AfterEstate2Step1.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/EstatePostmanMovableLogic.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Tutors/Estate2/AfterEstate2Tutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr float AFTER_ESTATE2_ZOOM = 1.0f;
constexpr float AFTER_ESTATE2_CAMERA_TIME = 1.0f;

// Null both when the current map is not a MapHome and when its postman handle is empty, so callers
// need to test just one pointer.
MapObjectEstatePostman* AfterEstate2Postman()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->MapObjectEstatePostman.Get() : nullptr;
}

engine::Promise<void> AfterEstate2NoPostman()
{
    return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no estate postman")));
}

} // namespace

AfterEstate2Step1::AfterEstate2Step1(AfterEstate2Tutor& tutor) : ComplexTutorStep(tutor) {}

engine::Promise<void> AfterEstate2Step1::Run()
{
    if (AfterEstate2Postman() == nullptr) {
        return AfterEstate2NoPostman();
    }
    // The callbacks hold this weak token instead of the step. They call static helpers only, so a
    // camera move or dialogue that ends after the step has gone finds the token expired and
    // rejects.
    const std::weak_ptr<const bool> token = _alive.Token();
    return MoveCameraToPostman()
        .Then([token] {
            // The camera move takes time, so the postman found at the start of Run may have gone
            // by now and is looked up again.
            if (token.expired() || AfterEstate2Postman() == nullptr) {
                return AfterEstate2NoPostman();
            }
            SetStandPostman();
            return ShowPostmanLine();
        })
        .Then([token] {
            // Only the step's life is tested here: without a postman OnClickToPostman does nothing
            // and the step still resolves.
            if (token.expired()) {
                return AfterEstate2NoPostman();
            }
            OnClickToPostman();
            return engine::Promise<void>::Resolved();
        });
}

engine::Promise<void> AfterEstate2Step1::MoveCameraToPostman()
{
    const MapObjectEstatePostman* postman = AfterEstate2Postman();
    return postman != nullptr ? CameraTutorAction(postman->Position(), AFTER_ESTATE2_ZOOM, AFTER_ESTATE2_CAMERA_TIME).Run()
                              : AfterEstate2NoPostman();
}

void AfterEstate2Step1::SetStandPostman()
{
    MapObjectEstatePostman* postman = AfterEstate2Postman();
    if (EstatePostmanMovableLogic* logic = postman != nullptr ? postman->PostmanMovableLogic() : nullptr) {
        logic->StopMove();
    }
}

engine::Promise<void> AfterEstate2Step1::ShowPostmanLine()
{
    if (Game::Sound) {
        Game::Sound->PlayOnGuyClick();
    }
    auto line = std::make_shared<DialogueBuilder>();
    line->SetRightPers("postman_joy", "estate_postman_name")
        .SetLeftActive(false)
        .SetMinimizeTopScreen(true)
        .SetDialogue("es2_pstmn_5_1");
    // The empty callback is there for its capture: it shares ownership of the builder, which would
    // otherwise lose its last owner here when the function returns, before the dialogue has ended.
    return line->Build().Finally([line] {});
}

void AfterEstate2Step1::OnClickToPostman()
{
    if (MapObjectEstatePostman* postman = AfterEstate2Postman()) {
        postman->OnClick();
    }
}
