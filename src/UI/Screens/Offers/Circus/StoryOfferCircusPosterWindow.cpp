/*
 * Shows a circus task's poster and takes the player on to its story map. Init keeps a raw pointer
 * to the task, fills the texts and the picture and subscribes the go button; a click closes the
 * window and opens the map. AddTutorHand can be called afterwards to point at that button, and
 * does so only if OnAwake found it.
 */
#include "UI/Screens/Offers/Circus/StoryOfferCircusPosterWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Story/StoryController.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserStoryOfferCircusTask.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

namespace {

constexpr float POSTER_HAND_FROM_THE_RIGHT = -90.0f;

} // namespace

StoryOfferCircusPosterWindow* StoryOfferCircusPosterWindow::Of(UserStoryOfferCircusTask& circusTask)
{
    WindowsController* windows = Game::Windows();
    // Taken as a pointer so that the callback copies it. The window keeps this pointer in
    // circusTask, so the task must outlive the window's use of it.
    UserStoryOfferCircusTask* task = &circusTask;
    return windows != nullptr
        ? windows->ScreenChange<StoryOfferCircusPosterWindow>(false, [task](StoryOfferCircusPosterWindow& window) { window.Init(*task); }, true)
        : nullptr;
}

void StoryOfferCircusPosterWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    BtnGo = WindowLayout::ButtonAt(root, "BtnGo");
    Title = WindowLayout::TextAt(root, "Title");
    Desc = WindowLayout::TextAt(root, "Desc");
    Where = WindowLayout::TextAt(root, "Where");
    Back = WindowLayout::ImageAt(root, "Back");
    WindowLayout::AddCloser(*this);
}

void StoryOfferCircusPosterWindow::OnDestroy()
{
    // The click handler captures a bare `this`, so it is dropped before the base tears the window
    // down.
    _goClick.Dispose();
    AbstractWindow::OnDestroy();
}

void StoryOfferCircusPosterWindow::Init(UserStoryOfferCircusTask& task)
{
    circusTask = &task;
    WindowLayout::SetText(Title, task.Title());
    WindowLayout::SetText(Desc, task.Desc());
    WindowLayout::SetText(Where, task.Where());
    if (engine::Image* back = Back.Get()) {
        // The poster loads on its own, and a failed load leaves the texts and the button working.
        task.GetPoster(*back).Done([] {}, [](const std::exception_ptr&) {});
    }
    if (BtnGo != nullptr) {
        BtnGo->SetText(Game::Localize("go_to"));
        // Dropping the earlier subscription keeps a repeated Init from running OnGoClick twice for
        // one click.
        _goClick.Dispose();
        _goClick = BtnGo->onClick().Subscribe([this](const engine::Unit&) { OnGoClick(); });
    }
}

void StoryOfferCircusPosterWindow::OnGoClick()
{
    ::UserStory* story = circusTask != nullptr ? circusTask->UserStory() : nullptr;
    // The story has been read by now, so nothing is needed from the task once the window closes.
    // It is null when no task was set, and ShowMap gets it as it is.
    Close();
    StoryController::ShowMap(story, true);
}

void StoryOfferCircusPosterWindow::AddTutorHand()
{
    if (TutorHand* held = tutorHand.Get()) {
        held->Close();
    }
    tutorHand = {};
    if (BtnGo == nullptr) {
        return;
    }
    // The hand is made asynchronously and the window may be gone by then, so the callbacks hold a
    // handle and test it before use.
    const engine::Handle<StoryOfferCircusPosterWindow> self(this);
    TutorHand::CreateHandUI(&BtnGo->GetGameObject().GetTransform(), 0.0f)
        .Done(
            [self](const engine::Handle<TutorHand>& hand) {
                if (self.Get() == nullptr) {
                    return;
                }
                // A hand asked for earlier may arrive late: only the last stays.
                if (TutorHand* earlier = self->tutorHand.Get(); earlier != nullptr && earlier != hand.Get()) {
                    earlier->Close();
                }
                self->tutorHand = hand;
                // From beside the button: above it the poster says where to go,
                // below it the screen may end.
                hand->GetTransform().SetLocalRotation(POSTER_HAND_FROM_THE_RIGHT);
            },
            [](const std::exception_ptr&) {});
}

void StoryOfferCircusPosterWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}
