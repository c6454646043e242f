#include "UI/Screens/InfoScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

std::shared_ptr<InfoScreen> InfoScreen::Of(
    std::string title, std::string main, bool canClose, bool closeAllOther, bool minimize)
{
    auto screen = std::make_shared<InfoScreen>();
    screen->Title = std::move(title);
    screen->Main = std::move(main);
    screen->CanClose = canClose;
    screen->Minimize = minimize;
    if (WindowsController* windows = Game::Windows()) {
        windows->Open(screen, closeAllOther);
    }
    return screen;
}

InfoScreen& InfoScreen::AddButton(ButtonPrefab kind, std::string text, std::function<void()> onClick)
{
    Buttons.push_back({kind, std::move(text), std::move(onClick)});
    return *this;
}

void InfoScreen::Click(std::size_t index)
{
    if (index >= Buttons.size()) {
        return;
    }
    if (Buttons[index].OnClick) {
        Buttons[index].OnClick();
    }
    Close();
}
