/*
 * Follows the player from the lobby's upgrade button to an element's button in the upgrade window.
 * The lobby step picks the element and stores it in _submarineElementLevel, and the upgrade window
 * step relies on that choice. The tutorial ends on the global upgrade event, not on a click or a
 * closed text.
 */
#include "Tutors/Events/SubmarineUpgradeTutor.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeItemClip.h"
#include "UI/Screens/MiniGames/SubmarineUpgradeWindow/SubmarineUpgradeWindow.h"
#include "User/MiniGames/GlobalMiniGames.h"

#include "engine/scene/GameObject.h"

SubmarineUpgradeTutor::SubmarineUpgradeTutor() : SubmarineEventTutor(KEY) { Begin(); }

// Ends the subscription even if RemoveListeners has not run before.
SubmarineUpgradeTutor::~SubmarineUpgradeTutor() { _elementUpgrade.Dispose(); }

void SubmarineUpgradeTutor::AddListeners()
{
    SubmarineEventTutor::AddListeners();
    _elementUpgrade = GlobalMiniGames::SubmarineElementUpgrade.Subscribe(
        Guard([this](UserOfferMiniGame* miniGame) { OnSubmarineUpgrade(miniGame); }));
}

void SubmarineUpgradeTutor::RemoveListeners()
{
    SubmarineEventTutor::RemoveListeners();
    _elementUpgrade.Dispose();
}

void SubmarineUpgradeTutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* main = dynamic_cast<SubmarineMainWindow*>(win)) {
        OnSubmarineMainWindowShow(*main);
    } else if (auto* upgrade = dynamic_cast<SubmarineUpgradeWindow*>(win)) {
        OnSubmarineUpgradeWindowShow(*upgrade);
    }
}

void SubmarineUpgradeTutor::OnSubmarineMainWindowShow(SubmarineMainWindow& win)
{
    CloseHand();
    if (!IsCanPlay()) {
        Dispose(false);
        return;
    }
    _submarineElementLevel = SubmarineEventController::CanUpgradeAnyElement();
    // Nothing can be upgraded yet: the tutorial is not disposed, so the next opening of the lobby
    // tries again.
    if (_submarineElementLevel == nullptr) {
        return;
    }
    const engine::Handle<SubmarineMainWindow> main(&win);
    win.ScaleComplete().Done(Guard([this, main] {
        // No close callback is given, because closing this text does not finish the tutorial;
        // OnSubmarineUpgrade does.
        LineTutorWindow* text = ShowText("submarine_tut_upgrade", TutorAlign::BottomRight, nullptr, CLEAR_BACK);
        SubmarineMainWindow* window = main.Get();
        SubmarineMainWindowStation* station = window != nullptr ? window->stationContent.Get() : nullptr;
        if (text != nullptr && station != nullptr && station->upgradeButton) {
            CreateHand(&text->GetTransform(), &station->upgradeButton->GetTransform(), false);
        }
    }));
}

void SubmarineUpgradeTutor::OnSubmarineUpgradeWindowShow(SubmarineUpgradeWindow& win)
{
    CloseHand();
    // No element was chosen in the lobby, so the window is left as it is, with its scroll free.
    if (_submarineElementLevel == nullptr) {
        return;
    }
    _submarineUpgradeWindow = &win;
    // Stays locked until OnSubmarineUpgrade unlocks it, so the button cannot slide away from under
    // the hand.
    win.LockUnlockScroll(false);
    const engine::Handle<SubmarineUpgradeWindow> upgrade(&win);
    // The item is looked up once the window's own scroll is done, when its button has reached its
    // place.
    win.ScrollPromise().Done(Guard([this, upgrade] {
        SubmarineUpgradeWindow* window = upgrade.Get();
        SubmarineUpgradeItemClip* item = window != nullptr ? window->GetItemClipByElementLevel(_submarineElementLevel) : nullptr;
        if (item != nullptr && item->button) {
            CreateHand(&window->GetTransform(), &item->button->GetTransform(), false);
        }
    }));
}

// The argument is ignored: if the hand points at one element and the player upgrades another, the
// tutorial still ends.
void SubmarineUpgradeTutor::OnSubmarineUpgrade(UserOfferMiniGame* /*miniGame*/)
{
    SubmarineUpgradeWindow* window = _submarineUpgradeWindow.Get();
    if (window != nullptr && !window->IsClosing()) {
        window->LockUnlockScroll(true);
    }
    AfterAll();
}
