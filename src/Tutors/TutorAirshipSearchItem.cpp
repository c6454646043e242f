/*
 * Waits for an airship window, opens the item-search tutorial for the stored item, at once or
 * after the window's own tutorial, and has the tutor controller dispose the search-item tutorial.
 * Other windows leave the listener in place.
 */
#include "Tutors/TutorAirshipSearchItem.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Airship/AirshipItemSearchWindowTutor.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/ui/RectTransform.h"

#include <exception>

void TutorAirshipSearchItem::Start()
{
    if (WindowsController* windows = Game::Windows()) {
        _onWindowOpen = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
}

void TutorAirshipSearchItem::OnWindowOpen(AbstractWindow* window)
{
    auto* airship = dynamic_cast<AirshipWindow*>(window);
    if (airship == nullptr) {
        return;
    }
    // The tutor goes below; what the window tutorial needs is taken along.
    const std::shared_ptr<::Item> searched = item;
    // The window may close while its own tutorial is still pending, so it is held by handle; once
    // it has gone, a null progress bar is passed.
    const engine::Handle<AirshipWindow> shown(airship);
    const auto openTutor = [searched, shown] {
        const AirshipWindow* opened = shown.Get();
        AirshipItemSearchWindowTutor::Of(searched, opened != nullptr ? opened->progressBar.Get() : nullptr);
    };
    if (airship->tutorPromise) {
        airship->tutorPromise->Done(openTutor, [](const std::exception_ptr&) {});
    } else {
        openTutor();
    }
    // The listener goes first, since this object may not outlive the controller call.
    _onWindowOpen.Dispose();
    if (TutorController* tutors = Game::Tutor()) {
        tutors->DisposeSearchItemTutor();
    }
}

void TutorAirshipSearchItem::Dispose() { _onWindowOpen.Dispose(); }
