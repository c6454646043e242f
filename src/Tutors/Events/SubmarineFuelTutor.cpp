/*
 * Waits for the lobby, hooks its fuel tab and, when the tab shows, puts up the text and lifts the
 * tickets onto it. Closing the text runs the steps back and ends with AfterAll.
 */
#include "Tutors/Events/SubmarineFuelTutor.h"

#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineFuelTicketItem.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowFuel.h"

#include "engine/scene/GameObject.h"

SubmarineFuelTutor::SubmarineFuelTutor() : SubmarineEventTutor(KEY) { Begin(); }

void SubmarineFuelTutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* main = dynamic_cast<SubmarineMainWindow*>(win)) {
        OnSubmarineMainWindowShow(*main);
    }
}

void SubmarineFuelTutor::OnSubmarineMainWindowShow(SubmarineMainWindow& win)
{
    CloseHand();
    // NeedTutor also accepts an event that can merely be activated, so its activity is tested
    // here.
    if (!IsCanPlay()) {
        Dispose(false);
        return;
    }
    const engine::Handle<SubmarineMainWindow> main(&win);
    win.SetCallbackOnBookmarkShow(SubmarineMainWindow::BM_FUEL, Guard([this, main] {
        if (SubmarineMainWindow* window = main.Get()) {
            OnFuelShow(*window);
        }
    }));
}

// The tickets' group is the first ticket's grandparent.
void SubmarineFuelTutor::OnFuelShow(SubmarineMainWindow& win)
{
    LineTutorWindow* text = ShowText("submarine_tut_fuel", TutorAlign::TopRight, Guard([this] {
        // The tickets go back to the tab before AfterAll ends the tutorial.
        _lift.Restore();
        AfterAll();
    }),
        HALF_BACK);
    const SubmarineMainWindowFuel* fuel = win.fuelPanel.Get();
    // The empty test must precede index 0; without tickets the text shows alone, and Lift itself
    // ignores a missing grandparent.
    const SubmarineFuelTicketItem* first = fuel != nullptr && !fuel->fuelItems.empty() ? fuel->fuelItems[0].Get() : nullptr;
    engine::GameObject* parent = first != nullptr ? first->GetGameObject().Parent() : nullptr;
    if (text != nullptr && parent != nullptr) {
        _lift.Lift(parent->Parent(), &text->GetGameObject());
    }
}
