/*
 * Maps an opener's name, as map objects write it, to the story window it stands for and returns
 * that window's close promise. An exact match is tried first, then a name carrying an argument,
 * and an unknown name gives nullopt so the caller can tell it from a window that was refused.
 */
#include "UI/Screens/Story/StoryScreens.h"

#include "Game.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/Screens/Story/StoryAviaryWindow.h"
#include "UI/Screens/Story/StoryNotAvailableDialogWindow.h"
#include "UI/Screens/Zoo/ZooWindows.h"

std::optional<engine::Promise<void>> StoryScreens::OpenNamed(const std::string& window)
{
    if (window == "StoryNotAvailableDialogWindow.Of") {
        return StoryNotAvailableDialogWindow::Of();
    }
    // The departure step is the caller's: it waits on the close.
    if (const auto family = ZooWindows::OpenerArgument(window, "StoryAviaryWindow.OfUnlock(")) {
        // "StoryAviaryWindow.OfUnlock(2)" yields 2, and the animals of type id 2 are passed on.
        // Without static data the list stays empty and the window is still asked for.
        StoryAviaryWindow::Animals animals;
        if (Game::Static != nullptr && Game::Static->ZooData != nullptr) {
            animals = Game::Static->ZooData->getAllByTypeId(*family);
        }
        return StoryAviaryWindow::OfUnlock(std::move(animals), nullptr);
    }
    return std::nullopt;
}
