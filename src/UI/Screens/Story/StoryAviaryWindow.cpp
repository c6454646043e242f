/*
 * Shows a zoo aviary's parents with a text and one button, and runs the caller's callback after
 * the close. OfUnlock() and OfFakeAnimal() differ only in their localization keys; both go through
 * Open(), which asks the windows controller for the window and fills it in Init(). The button just
 * calls Close(), and Close() runs the callback, so another path that calls Close() has the same
 * effect.
 */
#include "UI/Screens/Story/StoryAviaryWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<void> StoryAviaryWindow::OfUnlock(Animals zooAnimalData, Callback OnDepart)
{
    return Open("unlock_aviary_window_title", "unlock_aviary_window_desc", "depart", std::move(zooAnimalData),
        std::move(OnDepart));
}

engine::Promise<void> StoryAviaryWindow::OfFakeAnimal(Animals zooAnimalData, Callback OnDepart)
{
    return Open(
        "unavailable_aviary_title", "unavailable_aviary_desc", "show", std::move(zooAnimalData), std::move(OnDepart));
}

engine::Promise<void> StoryAviaryWindow::Open(
    const char* title, const char* desc, const char* button, Animals zooAnimalData, Callback OnDepart)
{
    WindowsController* windows = Game::Windows();
    // The lambda captures the arguments by reference and moves two of them on, so it must run
    // before Open() returns and no more than once.
    auto* window = windows != nullptr ? windows->ScreenChange<StoryAviaryWindow>(false,
                                            [&](StoryAviaryWindow& opened) {
                                                opened.Init(Game::Localize(title), Game::Localize(desc),
                                                    Game::Localize(button), std::move(zooAnimalData),
                                                    std::move(OnDepart));
                                            },
                                            false)
                                      : nullptr;
    // Without a window the promise is already resolved, so a caller waiting on it goes on.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void StoryAviaryWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = WindowLayout::TextAt(root, "titleText");
    descText = WindowLayout::TextAt(root, "descText");
    buttonOk = WindowLayout::ButtonAt(root, "buttonOk");
    buttonText = buttonOk ? buttonOk->text : engine::Handle<engine::Text>();
    dadImage = WindowLayout::ImageAt(root, "dadImage");
    momImage = WindowLayout::ImageAt(root, "momImage");
}

void StoryAviaryWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void StoryAviaryWindow::Init(const std::string& title, const std::string& desc, const std::string& btnText,
    Animals zooAnimalData, Callback OnDepart)
{
    WindowLayout::SetText(titleText, title);
    WindowLayout::SetText(descText, desc);
    WindowLayout::SetText(buttonText, btnText);
    if (ButtonText* button = buttonOk.Get()) {
        button->onClick().Clear();
        button->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    _zooAnimalData = std::move(zooAnimalData);
    _OnDepart = std::move(OnDepart);
    DrawAnimals();
}

void StoryAviaryWindow::Close()
{
    const bool wasClosed = WasClose();
    AbstractWindow::Close();
    // The base class may leave the window open, and Close() may be called again later: the
    // callback runs only on the call that turned WasClose() from false to true.
    if (wasClosed || !WasClose() || !_OnDepart) {
        return;
    }
    // Taken out of the member and cleared before the call, so a callback that leads back into
    // Close() does not start it twice.
    Callback depart = std::move(_OnDepart);
    _OnDepart = nullptr;
    depart();
}

// A later animal of the same gender replaces the earlier one's picture.
void StoryAviaryWindow::DrawAnimals()
{
    // Both pictures are hidden first, so a parent missing from the list shows no picture.
    for (engine::Image* image : {dadImage.Get(), momImage.Get()}) {
        if (image != nullptr) {
            image->GetGameObject().SetActive(false);
        }
    }
    for (const auto& animal : _zooAnimalData) {
        if (animal == nullptr) {
            continue;
        }
        // An animal of neither gender matches no image and is skipped.
        engine::Image* image = animal->Gender == DAD ? dadImage.Get() : animal->Gender == MOTHER ? momImage.Get() : nullptr;
        if (image != nullptr) {
            image->GetGameObject().SetActive(true);
            ZooAviaryWindow::LoadAnimalPicture(image, *animal, false).Done();
        }
    }
}
