#include "UI/Screens/Offers/Meta2/Meta2AviaryOpeningWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"

#include <string>

Meta2AviaryOpeningWindow* Meta2AviaryOpeningWindow::Of(int aviaryId)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<Meta2AviaryOpeningWindow>(
                                    false, [aviaryId](Meta2AviaryOpeningWindow& made) { made.Init(aviaryId); }, false)
                              : nullptr;
}

void Meta2AviaryOpeningWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    icon = WindowLayout::ImageAt(root, "icon");
    buttonGo = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "buttonGo"));
    WindowLayout::AddCloser(*this);
}

void Meta2AviaryOpeningWindow::Init(int aviaryId)
{
    if (BasicButton* go = buttonGo.Get()) {
        _goClick.Dispose();
        go->onClick().Clear();
        const engine::Handle<Meta2AviaryOpeningWindow> self(this);
        _goClick = go->onClick().Subscribe([self](const engine::Unit&) {
            if (Meta2AviaryOpeningWindow* window = self.Get()) {
                window->Go();
            }
        });
    }
    if (engine::Image* picture = icon.Get()) {
        IconPlacer::LoadFromAssets(picture, ICON_PATH + std::to_string(aviaryId)).Done();
    }
}

void Meta2AviaryOpeningWindow::Go()
{
    if (_afterCloseEventPromise.IsPending()) {
        _afterCloseEventPromise.Reject(nullptr);
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    windows->CloseAllScreensPromise(CLOSE_TAG, false).Done([] {
        if (Game* game = Game::Instance()) {
            game->GoToUserZoo().Done();
        }
    });
}

void Meta2AviaryOpeningWindow::Close()
{
    AbstractWindow::Close();
    if (_afterCloseEventPromise.IsPending()) {
        _afterCloseEventPromise.Resolve();
    }
}

void Meta2AviaryOpeningWindow::OnDestroy()
{
    _goClick.Dispose();
    AbstractWindow::OnDestroy();
}
