/*
 * Builds the community's message and question boxes on the shared InfoScreen. The named warnings
 * differ only in the text key and parameters they hand to OfMessage, which opens the box through
 * the given controller and then adds its button.
 */
#include "UI/Screens/Community/InfoScreenCommunityExtensions.h"

#include "Game.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

InfoScreen* InfoScreenCommunityExtensions::OfMessage(
    WindowsController& windows, const std::string& title, const std::string& text, const std::vector<std::string>& parameters)
{
    InfoScreen* box = windows.ScreenChange<InfoScreen>(
        false, [&](InfoScreen& opened) { opened.InitEmpty(title, text, true, std::nullopt, parameters, true); }, true);
    // The controller may refuse the window, in which case no buttons are added and the caller
    // receives the null.
    if (box != nullptr) {
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    }
    return box;
}

InfoScreen* InfoScreenCommunityExtensions::OfQuestion(
    WindowsController& windows, const std::string& title, const std::string& text, std::function<void()> onYes)
{
    InfoScreen* box = windows.ScreenChange<InfoScreen>(
        false, [&](InfoScreen& opened) { opened.InitEmpty(title, text, true, std::nullopt, {}, true); }, true);
    if (box != nullptr) {
        // Only "yes" is given an action; "no" is added without one. FinishAddingButtons closes the
        // chain after the last button.
        box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("yes"), std::move(onYes))
            .AddButton(ButtonPrefab::RedSquareButtonWithText, Game::Localize("no"))
            .FinishAddingButtons();
    }
    return box;
}

InfoScreen* InfoScreenCommunityExtensions::OfCommunityLevelLow(WindowsController& windows)
{
    return OfMessage(windows, "attention", "community_level_low");
}

InfoScreen* InfoScreenCommunityExtensions::OfCommunityAttentionEnter(WindowsController& windows)
{
    return OfMessage(windows, "attention", "community_attention_enter");
}

InfoScreen* InfoScreenCommunityExtensions::OfCommunityAttentionFull(WindowsController& windows)
{
    return OfMessage(windows, "attention", "community_attention_full");
}

// The remaining time travels as the text's only parameter, already formatted by the caller.
InfoScreen* InfoScreenCommunityExtensions::OfCommunityDeniedRequest(WindowsController& windows, const std::string& timeLeft)
{
    return OfMessage(windows, "attention", "community_denied_request", {timeLeft});
}
