/*
 * Leads a new player through the training window in three steps, each waiting for the same
 * continue button. Init chains the steps with promises: a step sets up its view, ContinueButton
 * resolves its promise on a click, and the step's ending clears the view for the next one. The
 * steps share the window's parts, so what one hides a later one has to show again. EndOfTutor then
 * records that the tutorial was seen, refreshes the window and removes the tutorial's object.
 */
#include "UI/Screens/TrainingBase/TrainingBaseTutor.h"

#include "Game.h"
#include "Static/Racing/AnimalData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"
#include "UI/Screens/TrainingBase/TrainingBaseBubble.h"
#include "UI/Screens/TrainingBase/TrainingBaseClothes.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void ShowNode(const engine::Handle<engine::GameObject>& node, bool shown) { WindowLayout::SetActive(node.Get(), shown); }

// Does nothing for an empty handle or a component that is already destroyed.
template <class T>
void ShowComponent(const engine::Handle<T>& component, bool shown)
{
    if (T* alive = component.Get()) {
        alive->GetGameObject().SetActive(shown);
    }
}

} // namespace

// Collects only the parts that exist at this moment, so callers can use the pointers without a
// null check, but should not keep them.
std::vector<engine::GameObject*> TrainingBaseTutor::SportParts() const
{
    std::vector<engine::GameObject*> parts;
    for (const auto* node : {&sportTabs, &bgImage1, &bgImage2, &bgImage3, &bubbleAnimalImage, &sportTitle, &trainButton,
             &sportBackground, &animalBox, &arrow, &fromValue, &toValue, &progressBarHolder, &priceContainer, &trainingTime}) {
        if (engine::GameObject* part = node->Get()) {
            parts.push_back(part);
        }
    }
    return parts;
}

void TrainingBaseTutor::ShowSportParts(bool shown) const
{
    for (engine::GameObject* part : SportParts()) {
        part->SetActive(shown);
    }
}

void TrainingBaseTutor::ShowOtherBookmarks(bool shown) const
{
    const TrainingBaseBookmarks* bookmarks = trainingBaseBookmarks.Get();
    if (bookmarks == nullptr) {
        return;
    }
    const auto& all = bookmarks->TrainingBaseBookmarksReadOnly();
    // Starts at 1, so the first bookmark is left as it is. With four bookmarks, those at 1, 2 and
    // 3 are switched.
    for (std::size_t i = 1; i < all.size(); ++i) {
        ShowComponent(all[i], shown);
    }
}

void TrainingBaseTutor::ShowClothes(bool shown) const { ShowComponent(trainingBaseClothes, shown); }

// Returns at once; the promise resolves when the last step is done. The first step's panel is not
// switched on here, so it has to be visible in the layout already.
engine::Promise<void> TrainingBaseTutor::Init()
{
    engine::Promise<void> done;
    ShowNode(tutorStep2, false);
    ShowNode(tutorStep3, false);
    engine::Handle<TrainingBaseTutor> self(this);
    // Wraps a step so that it is looked up through the handle only when its turn comes. For a
    // destroyed tutor it returns a new promise that nothing resolves, so later steps do not run.
    const auto next = [self](engine::Promise<void> (TrainingBaseTutor::*step)()) {
        return [self, step] {
            TrainingBaseTutor* tutor = self.Get();
            // Gone with its window: the chain stops here.
            return tutor != nullptr ? (tutor->*step)() : engine::Promise<void>();
        };
    };
    DrawTutorStep1()
        .Then(next(&TrainingBaseTutor::DrawTutorStep2))
        .Then(next(&TrainingBaseTutor::DrawTutorStep3))
        .Done(
            [self, done]() mutable {
                if (TrainingBaseTutor* tutor = self.Get()) {
                    tutor->EndOfTutor();
                }
                Utils::ResolveOnce(done);
            },
            [done](const std::exception_ptr&) mutable { Utils::ResolveOnce(done); });
    return done;
}

// The promise is taken by value, and its copies share one state, so resolving it here continues
// the chain in Init.
void TrainingBaseTutor::ContinueButton(engine::Promise<void> step)
{
    ButtonText* button = continueButton.Get();
    if (button == nullptr) {
        return;
    }
    button->onClick().Clear();
    const engine::Handle<ButtonText> handle = continueButton;
    button->onClick().Subscribe([handle, step](const engine::Unit&) mutable {
        // Cleared before resolving, because resolving can run straight on into the next step,
        // which subscribes to this same button. Clearing afterwards would remove that new handler.
        if (ButtonText* pressed = handle.Get()) {
            pressed->onClick().Clear();
        }
        Utils::ResolveOnce(step);
    });
}

// Hides nearly everything of the window behind the greeting. The bubble and the animal picture
// stay hidden until the end of step 3, the other bookmarks until its start.
engine::Promise<void> TrainingBaseTutor::DrawTutorStep1()
{
    engine::Promise<void> step;
    ShowOtherBookmarks(false);
    ShowSportParts(false);
    ShowComponent(trainingBaseBubble, false);
    ShowNode(animalPictureMask, false);
    ShowClothes(false);
    WindowLayout::SetText(tutorStepTextField, Utils::Localize("animal_tutor_text_1"));
    if (ButtonText* button = continueButton.Get()) {
        button->SetText(Utils::Localize("tutor_continue"));
    }
    const TrainingBaseWindow* window = trainingBaseWindow.Get();
    const auto animal = window != nullptr ? window->SelectedAnimal() : nullptr;
    if (animal != nullptr && animal->Data != nullptr && tutorStepAnimalImage) {
        TrainingBaseWindow::LoadAnimal(tutorStepAnimalImage.Get(), *animal->Data);
    }
    ContinueButton(step);
    engine::Handle<TrainingBaseTutor> self(this);
    // The sport parts and the clothes come back here because step 2 explains them in place.
    return step.Then([self] {
        TrainingBaseTutor* tutor = self.Get();
        if (tutor == nullptr) {
            return;
        }
        ShowNode(tutor->tutorStep1, false);
        ShowComponent(tutor->tutorStepAnimalImage, false);
        ShowComponent(tutor->tutorStepTextField, false);
        tutor->ShowSportParts(true);
        tutor->ShowClothes(true);
    });
}

engine::Promise<void> TrainingBaseTutor::DrawTutorStep2()
{
    engine::Promise<void> step;
    ShowNode(tutorStep2, true);
    WindowLayout::SetText(tutorStep2TextField, Utils::Localize("animal_tutor_text_2"));
    WindowLayout::SetText(tutorStep2CurrentBonusTextField, Utils::Localize("animal_tutor_extra"));
    WindowLayout::SetText(tutorStep2MaxBonusTextField, Utils::Localize("animal_tutor_max"));
    WindowLayout::SetText(tutorStep2StartTrainingTextField, Utils::Localize("animal_tutor_start"));
    WindowLayout::SetText(tutorStep2SportTypeTextField, Utils::Localize("animal_tutor_pname"));
    WindowLayout::SetText(tutorStep2SportTypeTextField2, Utils::Localize("animal_tutor_pname"));
    ContinueButton(step);
    engine::Handle<TrainingBaseTutor> self(this);
    return step.Then([self] {
        if (TrainingBaseTutor* tutor = self.Get()) {
            ShowNode(tutor->tutorStep2, false);
            // Hidden again for step 3, whose ending shows the clothes for good.
            tutor->ShowClothes(false);
        }
    });
}

// Uses the picture and text field of step 1 again. The picture is not loaded anew, so it still
// shows the animal that was selected in step 1.
engine::Promise<void> TrainingBaseTutor::DrawTutorStep3()
{
    engine::Promise<void> step;
    ShowOtherBookmarks(true);
    ShowSportParts(false);
    ShowComponent(trainingBaseBubble, false);
    ShowComponent(tutorStepAnimalImage, true);
    ShowComponent(tutorStepTextField, true);
    ShowNode(tutorStep3, true);
    WindowLayout::SetText(tutorStepTextField, Utils::Localize("animal_tutor_text_3"));
    if (ButtonText* button = continueButton.Get()) {
        button->SetText(Utils::Localize("tutor_end"));
    }
    ContinueButton(step);
    engine::Handle<TrainingBaseTutor> self(this);
    // Puts back what the steps have hidden, so the window is whole again before EndOfTutor
    // refreshes it.
    return step.Then([self] {
        TrainingBaseTutor* tutor = self.Get();
        if (tutor == nullptr) {
            return;
        }
        tutor->ShowSportParts(true);
        ShowComponent(tutor->trainingBaseBubble, true);
        ShowNode(tutor->animalPictureMask, true);
        tutor->ShowClothes(true);
    });
}

// The object is destroyed last, after the flag is set and the window refreshed. Init's result
// resolves after this call through its own copy of the promise and does not need the tutor.
void TrainingBaseTutor::EndOfTutor()
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasAnimalUpgraderTutor2(true);
    }
    // The steps showed the training row for any animal; the view decides again what it shows.
    if (TrainingBaseWindow* window = trainingBaseWindow.Get()) {
        window->OnChangedSelectedSport();
    }
    engine::Object::Destroy(&GetGameObject());
}

// Drops a click still waiting if the window closes in the middle of a step.
void TrainingBaseTutor::OnDestroy()
{
    if (ButtonText* button = continueButton.Get()) {
        button->onClick().Clear();
    }
}
