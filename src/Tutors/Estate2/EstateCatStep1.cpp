/*
 * Leads the player to feed the cat and resolves once a feeding is seen. After the camera move and
 * the bubble, two things run side by side: panel events move the hand between the cat and the feed
 * button, and a repeating timer asks the tutorial whether the cat is fed. Only the timer ends the
 * wait; the events affect nothing but the hand. Dispose undoes the timer, listeners and hands if
 * the step is ended early.
 */
#include "Tutors/Estate2/EstateCatStep1.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Tutors/Estate2/EstateCatTutor.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PetPanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>

namespace {

constexpr float CAT_CAMERA_TIME = 1.0f;

} // namespace

EstateCatStep1::EstateCatStep1(EstateCatTutor& tutor) : ComplexTutorStep(tutor) {}

EstateCatStep1::~EstateCatStep1()
{
    // Only the timer and subscriptions are released here; the hands are taken down in Dispose,
    // while the cat can still be asked for through the tutorial.
    _timer.Dispose();
    RemovePanelListeners();
}

EstateCatTutor& EstateCatStep1::Cat() const { return static_cast<EstateCatTutor&>(Tutor); }

engine::Promise<void> EstateCatStep1::Run()
{
    // A resumed tutorial may find the cat already fed, and waiting for the player would then serve
    // no purpose.
    if (Cat().IsPetFed()) {
        return engine::Promise<void>::Resolved();
    }
    return MoveCameraToPet()
        .Then(WhileAlive(_alive, [] { return ShowDialog1(); }))
        .Then(WhileAlive(_alive, [this] {
            AddTutorHandToPet();
            AddPanelListeners();
            return WaitPetFeed();
        }))
        .Then(WhileAlive(_alive, [this] {
            RemoveTutorHandFromPet();
            RemovePanelListeners();
            return engine::Promise<void>::Resolved();
        }));
}

void EstateCatStep1::Dispose()
{
    _timer.Dispose();
    RemovePanelListeners();
    RemoveTutorHandFromPet();
}

engine::Promise<void> EstateCatStep1::MoveCameraToPet()
{
    const MapObjectPet* pet = Cat().Pet();
    return pet != nullptr ? CameraTutorAction(pet->Position(), 0, CAT_CAMERA_TIME).Run() : engine::Promise<void>::Resolved();
}

engine::Promise<void> EstateCatStep1::ShowDialog1() { return BubbleWindowTutor::Of(Utils::Localize("tutor_feed_1")); }

void EstateCatStep1::AddTutorHandToPet() { AddTutorHandTo(Cat().Pet()); }

void EstateCatStep1::RemoveTutorHandFromPet()
{
    RemoveTutorHandFrom(Cat().Pet());
    RemoveTutorHandFromUI(_feedButtonHand);
    _feedButtonHand = nullptr;
}

void EstateCatStep1::AddPanelListeners()
{
    // Dropping earlier subscriptions first means a repeated call leaves one pair of listeners, not
    // two.
    RemovePanelListeners();
    FloatingPanelsManager* panels = Game::FloatingPanels();
    // Without a panel loader the hand simply stays on the cat; the step can still finish, because
    // feeding is found by the timer.
    if (VariablePanelLoader* host = panels != nullptr ? panels->VariablePanelInstance() : nullptr) {
        _panelOpened = host->PanelOpenEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnPanelOpen(panel); }));
        _panelClosed = host->PanelClosedEvent.Subscribe(_alive.Wrap([this](UiPanelBase* panel) { OnPanelClosed(panel); }));
    }
}

void EstateCatStep1::RemovePanelListeners()
{
    _panelOpened.Dispose();
    _panelClosed.Dispose();
}

PetPanel* EstateCatStep1::CatPanel(UiPanelBase* panel)
{
    auto* petPanel = dynamic_cast<PetPanel*>(panel);
    const MapObjectPet* pet = Cat().Pet();
    // Panels of other kinds and of other pets give null, so opening them does not move the hand.
    return petPanel != nullptr && pet != nullptr && petPanel->MapObject() == pet ? petPanel : nullptr;
}

void EstateCatStep1::OnPanelOpen(UiPanelBase* panel)
{
    const PetPanel* petPanel = CatPanel(panel);
    // The panel's sell button is the one treated as the feed button.
    const BasicButton* feed = petPanel != nullptr ? petPanel->sell.Get() : nullptr;
    if (feed == nullptr) {
        return;
    }
    // Any earlier button hand goes first, so a second open event without a close between them does
    // not leave two.
    RemoveTutorHandFromUI(_feedButtonHand);
    // This raw pointer does not keep the button alive, so OnPanelClosed and RemoveTutorHandFromPet
    // set it back to null after removing the hand.
    _feedButtonHand = &feed->GetGameObject().GetTransform();
    AddTutorHandToUI(_feedButtonHand);
    RemoveTutorHandFrom(Cat().Pet());
}

// The feed button goes with its panel, and so does its hand.
void EstateCatStep1::OnPanelClosed(UiPanelBase* panel)
{
    if (CatPanel(panel) == nullptr) {
        return;
    }
    RemoveTutorHandFromUI(_feedButtonHand);
    _feedButtonHand = nullptr;
    AddTutorHandToPet();
}

engine::Promise<void> EstateCatStep1::WaitPetFeed()
{
    _timer.Dispose();
    // Feeding is polled, not reported by an event: with a period of 1 second, a feeding begun 0.3
    // seconds after one check is noticed about 0.7 seconds later, at the next. The chain in Run
    // waits on _petFed, which OnFeedCheck resolves.
    _timer = Utils::ForEachTime(FEED_CHECK_SECONDS, _alive.Wrap([this] { OnFeedCheck(); }));
    return _petFed;
}

void EstateCatStep1::OnFeedCheck()
{
    if (!Cat().IsPetFed()) {
        return;
    }
    _timer.Dispose();
    // The promise can be settled only once, so the state is checked in case another tick has
    // already resolved it.
    if (_petFed.IsPending()) {
        _petFed.Resolve();
    }
}
