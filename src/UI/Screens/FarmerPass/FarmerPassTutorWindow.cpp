/*
 * Shows the farmer pass help as a paged window whose text follows the carousel. Of opens it, and
 * runs Init before ShowPages because ShowPages needs the carousel to be in place. From then on the
 * subscription to the carousel's current page changes the text, until OnDestroy ends it.
 */
#include "UI/Screens/FarmerPass/FarmerPassTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/CarouselControlls.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

engine::Promise<void> FarmerPassTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<FarmerPassTutorWindow>(false,
                                            [](FarmerPassTutorWindow& made) {
                                                made.Init();
                                                made.ShowPages();
                                            },
                                            false)
                                      : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

// Pages count from 0 while the text keys count from 1, so page 0 reads fp_help_page_1.
std::string FarmerPassTutorWindow::PageKey(int page) { return "fp_help_page_" + std::to_string(page + 1); }

void FarmerPassTutorWindow::ShowPages()
{
    engine::GameObject& root = GetGameObject();
    if (engine::Text* title = Utils::GetChildComponentByName<engine::Text>(root, "title")) {
        title->SetText(Game::Localize("fp_hint"));
    }
    engine::Text* text = Utils::GetChildComponentByName<engine::Text>(root, "pageText");
    CarouselControlls* pages = carousel.Get();
    // Without the text field or the carousel the window still opens, with its title but no paging.
    if (text == nullptr || pages == nullptr) {
        return;
    }
    pages->SetMax(PAGE_COUNT);
    const engine::Handle<engine::Text> shown(text);
    // The subscription is kept in a member so that it lives as long as the window, and the text is
    // held by handle in case it is destroyed earlier.
    _pageChanges = pages->Current.Subscribe([shown](int page) {
        if (engine::Text* field = shown.Get()) {
            field->SetText(Game::Localize(PageKey(page)));
        }
    });
}

void FarmerPassTutorWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}

void FarmerPassTutorWindow::OnDestroy()
{
    // Ended before the base class tears down, so no page change reaches a window that is going
    // away.
    _pageChanges.Dispose();
    OrderBoardInfoScreen::OnDestroy();
}
