/*
 * Turns an opener's name, with or without a number in brackets, into a call of the matching zoo
 * window. Plain names are compared whole, and those with a number are taken apart by
 * OpenerArgument; the number is then looked up in the static data as a family or an animal.
 */
#include "UI/Screens/Zoo/ZooWindows.h"

#include "Game.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "UI/Screens/Zoo/ZooAttractionUnavailableWindow.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorChoiceWindow.h"
#include "UI/Screens/Zoo/ZooIncubatorWindow.h"
#include "UI/Screens/Zoo/ZooLockWindow.h"

#include <charconv>
#include <string_view>

namespace {

std::shared_ptr<ZooAnimalType> ZooFamily(int id)
{
    return Game::Static != nullptr && Game::Static->ZooTypes != nullptr ? Game::Static->ZooTypes->Get(id) : nullptr;
}

} // namespace

std::optional<int> ZooWindows::OpenerArgument(std::string_view window, std::string_view opener)
{
    // The opener ends with its opening bracket. "ZooAviaryWindow.Of(5)" has 21 characters and its
    // opener 19, so one digit is cut out; "ZooAviaryWindow.Of()" has 20 and is refused, having
    // nothing between the brackets.
    if (!window.starts_with(opener) || !window.ends_with(")") || window.size() <= opener.size() + 1) {
        return std::nullopt;
    }
    const std::string_view digits = window.substr(opener.size(), window.size() - opener.size() - 1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the brackets: "5a" stops the reading early and gives none, as does a
    // number too large for int.
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional<int>(value) : std::nullopt;
}

std::optional<engine::Promise<void>> ZooWindows::OpenNamed(const std::string& window)
{
    if (window == "ZooLockWindow.Of") {
        ZooLockWindow::Of();
        // This opener returns nothing to wait on, so the promise doesn't follow the window's
        // closing.
        return engine::Promise<void>::Resolved();
    }
    if (window == "ZooAttractionUnavailableWindow") {
        return ZooAttractionUnavailableWindow::Of();
    }
    if (const auto family = OpenerArgument(window, "ZooAviaryWindow.Of(")) {
        return ZooAviaryWindow::Of(ZooFamily(*family));
    }
    if (window == "ZooIncubatorChoiceWindow.Of") {
        return ZooIncubatorChoiceWindow::Of(nullptr);
    }
    if (const auto family = OpenerArgument(window, "ZooIncubatorChoiceWindow.Of(")) {
        return ZooIncubatorChoiceWindow::Of(ZooFamily(*family));
    }
    if (const auto animal = OpenerArgument(window, "ZooIncubatorWindow.Of(")) {
        return ZooIncubatorWindow::Of(Game::Static != nullptr && Game::Static->ZooData != nullptr ? Game::Static->ZooData->Get(*animal) : nullptr);
    }
    return std::nullopt;
}
