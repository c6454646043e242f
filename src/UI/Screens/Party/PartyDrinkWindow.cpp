/*
 * Opens the drink variant of the kitchen window and runs its missing-ingredient tutorial as a
 * chain of delayed and per-frame callbacks. ShowTutor takes a lock for one second, shows a copy of
 * the ingredient on the locker and hands over to WaitForHint, which polls until a hint exists;
 * FollowHint then moves the hand to the hint's button. Closing the hint leads back to WaitForHint,
 * so the two alternate until the button is clicked, which closes the window and resolves the
 * promise that ShowTutor returned.
 */
#include "UI/Screens/Party/PartyDrinkWindow.h"

#include "Game.h"
#include "Core/Locker.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/TextHintBtnBubble.h"
#include "UI/Screens/Party/Workshops/PartyKitchenCommonObjects.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <exception>
#include <stdexcept>

namespace {

std::exception_ptr TutorError(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }

} // namespace

PartyDrinkWindow* PartyDrinkWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<PartyDrinkWindow>(false, [item](PartyDrinkWindow& window) { window.Init(item); }, true);
}

std::string PartyDrinkWindow::BubbleTextCanNotCook() const
{
    return Utils::Localize("party_kitchen_window_can_not_cook");
}

engine::Promise<void> PartyDrinkWindow::ShowTutor2() { return CookTutor(Utils::Localize("party_main_tutor_2_3")); }

engine::Promise<void> PartyDrinkWindow::ShowTutor()
{
    // Checked before anything is changed, so a rejection leaves the buttons, the locker and
    // CanClose as they were.
    const TutorReagent reagent = GetTutorReagent();
    if (reagent.first == nullptr || !reagent.second) {
        return engine::Promise<void>::Rejected(TutorError("no missing ingredient"));
    }
    if (common->cookBtn) {
        common->cookBtn->GetGameObject().SetActive(false);
    }
    if (common->locker) {
        common->locker->SetActive(true);
    }
    common->SetLockerDark(false);
    // Stays false through the hint stages; the click handler in FollowHint sets it back to true
    // just before closing.
    CanClose.SetValue(false);
    const std::string key = TutorKey();
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
    engine::Promise<void> done;
    engine::Handle<PartyDrinkWindow> self(this);
    engine::Handle<engine::Transform> source(reagent.first);
    const ItemCount itemCount = *reagent.second;
    Utils::Wait(1.0f).Then([self, source, itemCount, key, done]() mutable {
        // Unlocking comes before the window check, so the lock is released even if the window was
        // destroyed during the wait.
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(key);
        }
        if (!self || !self->common || !source || !self->common->locker || !self->common->tableElementPf) {
            Utils::RejectOnce(done, TutorError("window gone"));
            return;
        }
        PartyDrinkWindow& window = *self;
        engine::GameObject& copy = window.common->tableElementPf->Instantiate(window.common->locker.Get());
        copy.GetTransform().SetPosition(source->Position());
        if (auto* view = copy.GetComponent<ItemCountView>()) {
            view->SetItem(itemCount.GetItem());
            if (view->count) {
                // Owned amount first, then the required one: 1 owned of 3 needed reads "1/3".
                view->count->SetText(std::to_string(itemCount.UserCount()) + "/" + std::to_string(itemCount.Count));
            }
        }
        window._tutorReagent = &copy;
        window._dialog = window.ShowDialog(Utils::Localize("party_drink_tutor_2"), false, false);
        window.common->SetLockerDark(true);
        window.InitReagentHint(copy, itemCount);
        window.WaitForHint(done);
    });
    return done;
}

void PartyDrinkWindow::WaitForHint(engine::Promise<void> done)
{
    SetTutorHand(_tutorReagent ? &_tutorReagent->GetTransform() : nullptr);
    // Drops a check left from an earlier round, as this method runs again after each closed hint.
    _hintCheck.Dispose();
    _hintCheck = Utils::ForEachFrame([this, done] {
        if (currentHint) {
            // Polling stops first, or the next frame would follow the same hint again.
            _hintCheck.Dispose();
            FollowHint(*currentHint, done);
        }
    });
}

void PartyDrinkWindow::FollowHint(TextHintBtnBubble& hint, engine::Promise<void> done)
{
    if (common->locker) {
        hint.GetGameObject().SetParent(common->locker.Get(), true);
    }
    engine::Button* button = hint.Button();
    SetTutorHand(button != nullptr ? &button->GetTransform() : nullptr);
    engine::Handle<PartyDrinkWindow> self(this);
    if (button != nullptr) {
        _hintButton = button->OnClick().Subscribe([self, done](const engine::Unit&) mutable {
            if (!self) {
                return;
            }
            // Both subscriptions go before the window closes, so a hint closing along with it
            // cannot restart WaitForHint.
            self->_hintButton.Dispose();
            self->_hintFollow.Dispose();
            if (self->_dialog) {
                self->_dialog->Close();
            }
            self->RemoveHand();
            self->CanClose.SetValue(true);
            self->Close();
            Utils::ResolveOnce(done);
        });
    }
    _hintFollow = hint.OnClose.Subscribe([self, done](HintBase*) {
        if (!self) {
            return;
        }
        self->_hintFollow.Dispose();
        self->_hintButton.Dispose();
        // Cleared before waiting again; otherwise the next check would find the closed hint and
        // follow it.
        self->currentHint = nullptr;
        self->WaitForHint(done);
    });
}

void PartyDrinkWindow::OnDestroy()
{
    // The frame check captures a plain this, so it must end with the window.
    _hintCheck.Dispose();
    _hintFollow.Dispose();
    _hintButton.Dispose();
    PartyKitchenWindow::OnDestroy();
}
