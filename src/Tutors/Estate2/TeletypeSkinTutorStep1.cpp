/*
 * Shows the player the teletype in one guarded chain: cutscene start, camera move, window, a short
 * pause, the character's line, cutscene end. The order counts, as the line is meant to be spoken
 * over the open window. A rejection anywhere skips the links after it. Missing teletype objects or
 * data do not stop the step, while a map other than the home one rejects it at the start.
 */
#include "Tutors/Estate2/TeletypeSkinTutorStep1.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectTeletype.h"
#include "Tutors/Estate2/TeletypeSkinTutor.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/OpenWindowAction.h"
#include "UI/Screens/Teletype/TeletypeWindow.h"
#include "User/Market/UserTeletype.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr float TELETYPE_CAMERA_ZOOM = 1.0f;
constexpr float TELETYPE_CAMERA_TIME = 1.0f;
constexpr float TELETYPE_LINE_DELAY = 0.5f;

engine::Promise<void> TeletypeStepGone() { return engine::Promise<void>::Rejected(); }

engine::Promise<void> OpenTeletypeWindow(bool afterReload)
{
    // The window controller is fetched when the action calls back, not when it is built, and a
    // missing controller yields no window.
    OpenWindowAction open([afterReload]() -> AbstractWindow* {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? TeletypeWindow::Of(*windows, afterReload) : nullptr;
    });
    // Not waiting for the window's end lets the chain reach the line while the window is still
    // open.
    return open.SetWaitEnd(false).Run();
}

} // namespace

TeletypeSkinTutorStep1::TeletypeSkinTutorStep1(TeletypeSkinTutor& tutor) : ComplexTutorStep(tutor) {}

// The cast holds because the constructor accepts nothing but a TeletypeSkinTutor.
TeletypeSkinTutor& TeletypeSkinTutorStep1::Teletype() const { return static_cast<TeletypeSkinTutor&>(Tutor); }

engine::Promise<void> TeletypeSkinTutorStep1::Run()
{
    if (dynamic_cast<MapHome*>(Game::Map()) == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no home map")));
    }
    const std::weak_ptr<const bool> token = _alive.Token();
    // Wraps a link so that it runs only while this step lives. The token is tested when the link
    // is reached, not when the chain is built, and only then is `this` handed on as `self`.
    auto alive = [this, token](auto next) {
        return [this, token, next] { return token.expired() ? TeletypeStepGone() : next(this); };
    };
    return StartCutscene()
        .Then(alive([](TeletypeSkinTutorStep1* self) { return self->MoveCameraToTeletype(); }))
        .Then(alive([](TeletypeSkinTutorStep1* self) { return self->ShowTeletypeWindow(); }))
        .Then([] { return Utils::Wait(TELETYPE_LINE_DELAY); })
        .Then(alive([](TeletypeSkinTutorStep1*) { return ShowTeletypeLine(); }))
        .Then(alive([](TeletypeSkinTutorStep1* self) { return self->EndCutscene(); }));
}

engine::Promise<void> TeletypeSkinTutorStep1::MoveCameraToTeletype()
{
    const MapObjectTeletype* teletype = Teletype().Teletype();
    if (teletype == nullptr) {
        // No teletype to look at: the camera stays and the window is still opened.
        return engine::Promise<void>::Resolved();
    }
    return CameraTutorAction(teletype->Position(), TELETYPE_CAMERA_ZOOM, TELETYPE_CAMERA_TIME).Run();
}

engine::Promise<void> TeletypeSkinTutorStep1::ShowTeletypeWindow()
{
    const std::shared_ptr<UserTeletype> teletype = Game::User != nullptr ? Game::User->Teletype : nullptr;
    // With time left, say 30, the window opens at once and is told of no reload. At 0 or below the
    // refresh runs first and the window gets true. Without teletype data it opens plainly.
    if (teletype == nullptr || teletype->RefreshTimeLeft() > 0) {
        return OpenTeletypeWindow(false);
    }
    // The free refresh first, so that the window opens on fresh offers.
    return teletype->Refresh(nullptr).Then([] { return OpenTeletypeWindow(true); });
}

engine::Promise<void> TeletypeSkinTutorStep1::ShowTeletypeLine()
{
    // Without a character the sex falls back to GetSex(0), so the line can still be shown.
    const std::string sex = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex()
                                                                                       : UserCharacter::GetSex(0);
    auto line = std::make_shared<DialogueBuilder>();
    // The portrait name is built from the sex: "girl" gives "girl_happy", with "girl" itself as
    // the speaker's name.
    line->SetLeftPers(sex + "_happy", sex).SetLeftActive(true).SetMinimizeTopScreen(false).SetDialogue("es2_teletype_1");
    return line->Build().Finally([line] {});
}
