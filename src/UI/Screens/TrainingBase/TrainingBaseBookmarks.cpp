/*
 * Builds the row of tabs from the player's animals and keeps track of which one is selected. Init
 * has to run first: it stores the window, reuses the layout's own tab for the first entry, clones
 * the rest through MakeBookmark and wires the clicks. A click leads to SelectBookmark, which turns
 * the old tab off and the new one on, remembers the position in a static field and tells the
 * window. Selection works with positions in the list, not with the tabs' ID values.
 */
#include "UI/Screens/TrainingBase/TrainingBaseBookmarks.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/TrainingBase/TrainingBaseBookmark.h"
#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <string>

void TrainingBaseBookmarks::Init(TrainingBaseWindow& window)
{
    trainingBaseWindow = &window;
    TrainingBaseBookmark* first = trainingBaseBookmarks.empty() ? nullptr : trainingBaseBookmarks.front().Get();
    if (first == nullptr) {
        return;
    }
    // Only the layout's tab is kept, as the loop below appends one entry for each further animal.
    trainingBaseBookmarks.resize(1);
    const UserRacingAnimals* animals = Game::User != nullptr ? Game::User->Animals.get() : nullptr;
    int n = 0;
    if (animals != nullptr) {
        for (std::size_t k = 0; k < animals->All.size(); ++k) {
            const std::shared_ptr<UserRacingAnimal>& animal = animals->All[k];
            if (animal == nullptr || animal->IsHidden()) {
                continue;
            }
            // n counts visible animals, so a hidden one leaves no gap in the row, and the first
            // visible one takes the layout's tab.
            TrainingBaseBookmark* bookmark = n == 0 ? first : MakeBookmark(n);
            if (bookmark == nullptr) {
                break;
            }
            if (n > 0) {
                trainingBaseBookmarks.emplace_back(bookmark);
            }
            // The ID is the index in the full catalogue, hidden animals included. With the second
            // of three animals hidden, the third gets ID 2 but stands at list position 1.
            bookmark->Init(static_cast<int>(k), animal, bgActiveRectTransform.Get(), bgInactiveRectTransform.Get());
            ++n;
        }
    }
    // Seven visible animals still get a placeholder as the eighth tab; eight get none. With no
    // visible animal the layout's tab itself becomes the placeholder.
    if (n <= MAX_ANIMALS_WITH_PLACEHOLDER) {
        TrainingBaseBookmark* placeholder = n == 0 ? first : MakeBookmark(n);
        if (placeholder != nullptr) {
            if (n > 0) {
                trainingBaseBookmarks.emplace_back(placeholder);
            }
            placeholder->Init(n, nullptr, bgActiveRectTransform.Get(), bgInactiveRectTransform.Get());
        }
    }
    for (std::size_t p = 0; p < trainingBaseBookmarks.size(); ++p) {
        TrainingBaseBookmark* bookmark = trainingBaseBookmarks[p].Get();
        if (bookmark == nullptr) {
            continue;
        }
        // Clones are created under the active box, so this also moves each one to the inactive box
        // until it is selected.
        bookmark->Disable();
        if (BasicButton* button = bookmark->button.Get()) {
            const int position = static_cast<int>(p);
            button->onClick().Subscribe([this, bookmark, position](const engine::Unit&) {
                bookmark->PlaySoundClickNavi();
                SelectBookmark(position);
            });
        }
    }
}

// Needs a non-empty list, which Init ensures before calling. Returns null, leaving no stray object
// behind, when the template lacks the component.
TrainingBaseBookmark* TrainingBaseBookmarks::MakeBookmark(int n) const
{
    TrainingBaseBookmark* first = trainingBaseBookmarks.front().Get();
    if (!bookmarkTemplate || !bgActiveRectTransform || first == nullptr) {
        return nullptr;
    }
    engine::GameObject& made = bookmarkTemplate->Instantiate(&bgActiveRectTransform->GetGameObject());
    auto* bookmark = made.GetComponent<TrainingBaseBookmark>();
    if (bookmark == nullptr) {
        engine::Object::Destroy(&made);
        return nullptr;
    }
    const engine::RectTransform& origin = engine::RectTransform::Ensure(first->GetGameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(made);
    // Each place is measured from the first tab, not from the previous one: with the first at x 10
    // and 100 wide, n = 3 lands at 310.
    rect.SetAnchoredPosition(
        {origin.AnchoredPosition().x + origin.SizeDelta().x * static_cast<float>(n), origin.AnchoredPosition().y});
    return bookmark;
}

void TrainingBaseBookmarks::SelectBookmark(int index)
{
    if (index == currentBookmarkIndex || index < 0 || index >= static_cast<int>(trainingBaseBookmarks.size())) {
        return;
    }
    // Taken before the index changes. The first selection, from -1, does not notify the window;
    // later changes do.
    const bool hadSelection = currentBookmarkIndex >= 0;
    if (TrainingBaseBookmark* previous = CurrentTrainingBaseBookmark()) {
        previous->Disable();
    }
    // Must come after the old tab is disabled and before the lookup below, because
    // CurrentTrainingBaseBookmark reads this index.
    currentBookmarkIndex = index;
    if (TrainingBaseBookmark* current = CurrentTrainingBaseBookmark()) {
        current->Enable();
    }
    LastSelectedBookmarkIndex = index;
    GameLogger::debug(std::to_string(index) + " LastSelectedBookmarkIndex ???");
    if (hadSelection) {
        if (TrainingBaseWindow* window = trainingBaseWindow.Get()) {
            window->OnChangedSelectedBookmark();
        }
    }
}

TrainingBaseBookmark* TrainingBaseBookmarks::CurrentTrainingBaseBookmark() const
{
    if (currentBookmarkIndex < 0 || currentBookmarkIndex >= static_cast<int>(trainingBaseBookmarks.size())) {
        return nullptr;
    }
    return trainingBaseBookmarks[static_cast<std::size_t>(currentBookmarkIndex)].Get();
}
