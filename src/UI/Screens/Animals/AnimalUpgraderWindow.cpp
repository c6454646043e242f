/*
 * Lets the player browse racing animals and switches between three pages for the one in focus:
 * properties, preparing an upgrade and a running upgrade. OnAwake finds the figures and pages,
 * Init binds the pages to this window, and DrawAnimals picks the animal and shows its page. The
 * pages hold a handle to the window and call ShowProperties after each change, so that method is
 * the common way back and the place where the page is chosen. In choose mode a promise carries the
 * picked animal to the opener.
 */
#include "UI/Screens/Animals/AnimalUpgraderWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Racing/AnimalData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Animals/AnimalPrepareContentView.h"
#include "UI/Screens/Animals/AnimalPropertiesContentView.h"
#include "UI/Screens/Animals/AnimalPropertyProgressView.h"
#include "UI/Screens/Animals/AnimalUpgradeContentView.h"
#include "UI/Screens/Animals/AnimalView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/RaceAnimals/UserRacingAnimal.h"
#include "User/RaceAnimals/UserRacingAnimals.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

// Gives the node's component, adding it when it is not there yet. The result is null only when the
// node itself is missing, which OnAwake uses to find the end of the figures.
template <typename T>
T* AnimalPageAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto* found = node->GetComponent<T>();
    return found != nullptr ? found : &node->AddComponent<T>();
}

void PlayAnimalNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

} // namespace

std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> AnimalUpgraderWindow::Of(bool forChoose)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, forChoose) : std::nullopt;
}

std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> AnimalUpgraderWindow::Of(WindowsController& windows, bool forChoose)
{
    std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> chosen;
    AnimalUpgraderWindow* window =
        windows.ScreenChange<AnimalUpgraderWindow>(false, [forChoose, &chosen](AnimalUpgraderWindow& made) { chosen = made.Init(forChoose); }, true);
    if (window == nullptr) {
        GameLogger::warning("[AnimalUpgraderWindow] The window did not open");
    }
    return chosen;
}

// Wraps round the end of the list: first 3 with 3 figures and 4 animals gives 3, 0, 1. With fewer
// animals than figures some repeat: first 0 with 3 figures and 2 animals gives 0, 1, 0.
std::vector<int> AnimalUpgraderWindow::FigureIndices(int first, int figures, int animals)
{
    std::vector<int> indices;
    // Without animals the remainder below would divide by zero.
    if (animals <= 0) {
        return indices;
    }
    for (int figure = 0; figure < figures; ++figure) {
        indices.push_back((first + figure) % animals);
    }
    return indices;
}

// The list stays owned by the user data; null means there is no user or no animal data yet, and
// callers treat that as an empty list.
const std::vector<std::shared_ptr<UserRacingAnimal>>* AnimalUpgraderWindow::AllAnimals()
{
    return Game::User != nullptr && Game::User->Animals != nullptr ? &Game::User->Animals->All : nullptr;
}

void AnimalUpgraderWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    animalName = WindowLayout::TextAt(root, "animalName");
    animals.clear();
    // Figures must be numbered from 0 without gaps, as the first missing node ends the search.
    for (int index = 0;; ++index) {
        auto* figure = AnimalPageAt<AnimalView>(root, "animal" + std::to_string(index));
        if (figure == nullptr) {
            break;
        }
        animals.emplace_back(figure);
    }
    btnLeft = WindowLayout::BasicButtonAt(root, "btnLeft");
    btnRight = WindowLayout::BasicButtonAt(root, "btnRight");
    propertiesContent = AnimalPageAt<AnimalPropertiesContentView>(root, "propertiesContent");
    prepareContent = AnimalPageAt<AnimalPrepareContentView>(root, "prepareContent");
    upgradeContent = AnimalPageAt<AnimalUpgradeContentView>(root, "upgradeContent");
    WindowLayout::AddCloser(*this);
}

std::optional<engine::Promise<std::shared_ptr<UserRacingAnimal>>> AnimalUpgraderWindow::Init(bool forChoose)
{
    if (forChoose) {
        // A new promise for each opening in choose mode, so an earlier answer is not handed out
        // again.
        ChoosePromise = engine::Promise<std::shared_ptr<UserRacingAnimal>>();
    }
    WindowLayout::SetText(title, Utils::Localize(forChoose ? "animal_upgrader_title" : "animal_upgrader_title_free"));
    AllContens.clear();
    // The casts bring three page types to one base so that they fit in one list. Missing pages are
    // left out, and HideAllPages later works from AllContens.
    for (engine::Component* page : {static_cast<engine::Component*>(propertiesContent.Get()),
             static_cast<engine::Component*>(prepareContent.Get()), static_cast<engine::Component*>(upgradeContent.Get())}) {
        if (page != nullptr) {
            AllContens.emplace_back(&page->GetGameObject());
        }
    }
    // Binding has to come before DrawAnimals at the end, which already shows a page and fills the
    // controls that Bind finds.
    if (propertiesContent) {
        propertiesContent->Bind(*this);
    }
    if (prepareContent) {
        prepareContent->Bind(*this);
    }
    if (upgradeContent) {
        upgradeContent->Bind(*this);
    }
    _clicks.Clear();
    engine::Handle<AnimalUpgraderWindow> self(this);
    // One handler serves both arrows; the step of -1 or 1 is captured by value for each button.
    for (auto [button, step] : {std::pair{btnLeft.Get(), -1}, std::pair{btnRight.Get(), 1}}) {
        if (button != nullptr) {
            _clicks.Add(button->onClick().Subscribe([self, step](const engine::Unit&) {
                if (AnimalUpgraderWindow* window = self.Get()) {
                    window->Browse(step);
                }
            }));
        }
    }
    DrawAnimals();
    return ChoosePromise;
}

void AnimalUpgraderWindow::Browse(int step)
{
    PlayAnimalNavi();
    const auto* all = AllAnimals();
    const int count = all != nullptr ? static_cast<int>(all->size()) : 0;
    if (count == 0) {
        return;
    }
    // Adding count keeps the left side from going below zero: with 5 animals, index 0 and step -1
    // give 4, and index 4 with step 1 gives 0.
    CurrentAnimalIndex = (CurrentAnimalIndex + step + count) % count;
    LastAnimalIndex = CurrentAnimalIndex;
    DrawAnimals();
}

void AnimalUpgraderWindow::DrawAnimals()
{
    const auto* all = AllAnimals();
    const int count = all != nullptr ? static_cast<int>(all->size()) : 0;
    if (count == 0) {
        // Nothing to show: no animal, no page.
        CurrentAnimal = nullptr;
        HideAllPages();
        WindowLayout::SetText(animalName, "");
        return;
    }
    // CurrentAnimalIndex is the animal of the first figure, and the others follow it in list
    // order.
    const std::vector<int> indices = FigureIndices(CurrentAnimalIndex, static_cast<int>(animals.size()), count);
    std::string logged;
    for (std::size_t figure = 0; figure < indices.size(); ++figure) {
        logged += (figure == 0 ? "" : ":") + std::to_string(indices[figure]);
        if (animals[figure]) {
            animals[figure]->Init((*all)[indices[figure]]);
        }
    }
    GameLogger::debug("[AnimalUpgraderWindow] " + logged);
    // The second figure is the one in focus, so the current animal is one past CurrentAnimalIndex:
    // at index 0 with three figures it is animal 1, the middle one. With a single figure it is
    // that figure's animal.
    CurrentAnimal = indices.size() > 1 ? (*all)[indices[1]] : (*all)[indices.front()];
    WindowLayout::SetText(animalName, CurrentAnimal->Data != nullptr ? CurrentAnimal->Data->Nickname() : std::string());
    ShowProperties();
}

void AnimalUpgraderWindow::HideAllPages()
{
    for (const engine::Handle<engine::GameObject>& page : AllContens) {
        WindowLayout::SetActive(page.Get(), false);
    }
}

// Serves as a refresh as well as a page switch: the pages call it after buying, upgrading or
// cancelling, so the locks on the figures are redrawn here too.
void AnimalUpgraderWindow::ShowProperties()
{
    HideAllPages();
    for (const engine::Handle<AnimalView>& figure : animals) {
        if (figure) {
            figure->RefreshLock();
        }
    }
    if (CurrentAnimal == nullptr) {
        return;
    }
    // The state is read anew on each call, so the same call leads to the countdown after an
    // upgrade starts and to the properties after it ends. If the upgrade page is missing, the
    // properties page takes its place.
    if (CurrentAnimal->IsUpgrading() && upgradeContent) {
        // Shown before Init, which starts the page's timer; HideAllPages above has already
        // disabled the page and so stopped an earlier one.
        upgradeContent->GetGameObject().SetActive(true);
        upgradeContent->Init(CurrentAnimal);
    } else if (propertiesContent) {
        propertiesContent->GetGameObject().SetActive(true);
        propertiesContent->Init(CurrentAnimal);
    }
}

// The prepare page keeps the address of this level, so pass one that lives on after the call, not
// a temporary.
void AnimalUpgraderWindow::ShowPrepare(const AnimalLevel& level)
{
    HideAllPages();
    if (prepareContent && CurrentAnimal != nullptr) {
        prepareContent->GetGameObject().SetActive(true);
        prepareContent->Init(CurrentAnimal, level);
    }
}

void AnimalUpgraderWindow::OnChoose()
{
    // An animal not bought cannot be chosen, and without a promise there is nobody to receive the
    // choice; in both cases the window stays open.
    if (CurrentAnimal == nullptr || !CurrentAnimal->Bought || !ChoosePromise) {
        return;
    }
    // The opener gets the same shared animal that the pages show, not a copy.
    ChoosePromise->Resolve(CurrentAnimal);
    Close();
}
