/*
 * Opens the forest's rating window through the windows controller and supplies its row type and
 * opening sound. Of initialises the window inside the controller's callback, and logs a warning
 * when there is no controller or no window comes back.
 */
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestGameRatingWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/MiniGames/ForestGame/RatingWindow/ForestRatingItemClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"

#include <utility>

ForestGameRatingWindow* ForestGameRatingWindow::Of(std::shared_ptr<CurrentMiniGame> current, int needBookmark)
{
    WindowsController* windows = Game::Windows();
    // The callback moves current out through a reference to this function's parameter, so it has
    // to run before Of returns.
    ForestGameRatingWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<ForestGameRatingWindow>(false,
              [&current, needBookmark](ForestGameRatingWindow& opened) { opened.Init(std::move(current), needBookmark); }, true);
    if (window == nullptr) {
        GameLogger::warning("[ForestGameRatingWindow] The window was refused");
    }
    return window;
}

void ForestGameRatingWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

MiniGameRatingItemClip& ForestGameRatingWindow::AddRow(engine::GameObject& node)
{
    return node.AddComponent<ForestRatingItemClip>();
}
