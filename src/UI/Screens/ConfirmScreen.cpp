/*
 * Asks the player to confirm an action through an InfoScreen with two buttons.
 */
#include "UI/Screens/ConfirmScreen.h"

#include "Game.h"
#include "UI/Screens/InfoScreen.h"

void ConfirmScreen::Of(const std::string& title, const std::string& message, std::function<void()> confirm,
    std::function<void()> cancel, const std::string& confirmText, const std::string& cancelText)
{
    // The texts are localised here because OfNoLocalize expects finished text. If no box opens,
    // neither action runs.
    InfoScreen* box = InfoScreen::OfNoLocalize(Game::Localize(title), Game::Localize(message), true, false, false);
    if (box == nullptr) {
        return;
    }
    box->AddButton(ButtonPrefab::RedSquareButtonWithText, Game::Localize(confirmText), std::move(confirm))
        .AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize(cancelText), std::move(cancel))
        .FinishAddingButtons();
}
