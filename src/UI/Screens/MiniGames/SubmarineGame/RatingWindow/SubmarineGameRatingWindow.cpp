/*
 * Opens the submarine's rating window and gives the shared rating code its own opening sound and
 * row component.
 */
#include "UI/Screens/MiniGames/SubmarineGame/RatingWindow/SubmarineGameRatingWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/MiniGames/SubmarineGame/RatingWindow/SubmarineRatingItemClip.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"

#include <utility>

SubmarineGameRatingWindow* SubmarineGameRatingWindow::Of(std::shared_ptr<CurrentMiniGame> current, int needBookmark)
{
    WindowsController* windows = Game::Windows();
    // The lambda moves `current` out through a reference, so it has to run before ScreenChange
    // returns. A missing windows controller ends like a refusal: the warning is logged and the
    // caller gets null.
    SubmarineGameRatingWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<SubmarineGameRatingWindow>(false,
              [&current, needBookmark](SubmarineGameRatingWindow& opened) { opened.Init(std::move(current), needBookmark); }, true);
    if (window == nullptr) {
        GameLogger::warning("[SubmarineGameRatingWindow] The window was refused");
    }
    return window;
}

void SubmarineGameRatingWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

MiniGameRatingItemClip& SubmarineGameRatingWindow::AddRow(engine::GameObject& node)
{
    return node.AddComponent<SubmarineRatingItemClip>();
}
