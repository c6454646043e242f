/*
 * Waits for the train order screen, passes the searched item to the search window once, then asks
 * the controller to drop the tutorial. Start subscribes, and either Dispose or the first matching
 * window ends the subscription.
 */
#include "Tutors/TutorTrainSearchItem.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Train/TrainItemSearchWindowTutor.h"
#include "UI/Screens/Train/TrainOrdersScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

TutorTrainSearchItem::TutorTrainSearchItem(std::shared_ptr<::Item> item) : _item(std::move(item)) {}

void TutorTrainSearchItem::Start()
{
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
}

void TutorTrainSearchItem::Dispose() { _onOpenWindow.Dispose(); }

void TutorTrainSearchItem::OnWindowOpen(const AbstractWindow* window)
{
    if (dynamic_cast<const TrainOrdersScreen*>(window) == nullptr) {
        return;
    }
    TrainItemSearchWindowTutor::Of(_item);
    // Unsubscribing first keeps a later opening of the screen from showing the item again.
    _onOpenWindow.Dispose();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->DisposeSearchItemTutor();
    }
}
