/*
 * Binds a forest board to its host window and data, and starts each drawing with a fresh
 * controller. A drawing frees the old controller's listeners, replaces it, initialises the view,
 * waits one frame and only then starts the controller. Later bookmark changes and destruction are
 * passed on to whichever controller is current.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

ForestGame::ForestGame() = default;

ForestGame::~ForestGame() = default;

engine::Promise<void> ForestGame::Init(IForestGameWindow* win, IForestGameData* data)
{
    Win = win;
    CurrentForest = data;
    return Draw();
}

engine::Promise<void> ForestGame::Draw()
{
    if (Controller != nullptr) {
        Controller->Free();
    }
    Controller = CreateController();
    // With no view the controller exists but its Init is not run, so it has no listeners and no
    // mouse controller; the caller still gets a finished promise.
    if (View == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    engine::Handle<ForestGame> self(this);
    ForestGameController* controller = Controller.get();
    return View->Init(this).Then([] { return Utils::NextFrame(); }).Then([self, controller] {
        // A board drawn again meanwhile has a controller of its own.
        ForestGame* game = self.Get();
        if (game != nullptr && game->Controller.get() == controller) {
            controller->Init();
        }
    });
}

std::unique_ptr<ForestGameController> ForestGame::CreateController()
{
    return std::make_unique<ForestGameController>(this);
}

void ForestGame::OnBookmarkChange()
{
    if (Controller != nullptr) {
        Controller->OnBookmarkChange();
    }
}

bool ForestGame::IsShow() const { return Win != nullptr && Win->IsGameShow(); }

void ForestGame::OnDestroy()
{
    if (Controller != nullptr) {
        Controller->Free();
    }
}
