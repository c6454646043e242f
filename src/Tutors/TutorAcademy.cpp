/*
 * Start hands a pending promise to the map's cut scene, then waits in turn for the server windows'
 * queue, the closing of screens, a few frames and any windows still open. Check then shows the
 * page for Step, and the callback of each closed page advances Step and calls Check again. The
 * last page closes the academy window and ends the tutorial, which resolves the promise.
 */
#include "Tutors/TutorAcademy.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Tutors/TutorThought.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/Screens/Academy/AcademyWindow.h"
#include "UI/Screens/Academy/AcademyWindowTutor.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <exception>
#include <utility>

void TutorAcademy::Start()
{
    _tutorDeferred = engine::Promise<void>();
    MapBase* map = Game::Map();
    const engine::Promise<void> scene = map != nullptr
        ? map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(CUT_SCENE_NAME, *_tutorDeferred, true)
        : engine::Promise<void>::Resolved();
    // Step is static and a finished run leaves it at 5; without this reset Check would begin on
    // the last page.
    Step = 0;
    // Unregistered, the tutorial keeps itself alive through its own chain.
    const std::shared_ptr<TutorAcademy> self = weak_from_this().lock();
    // A stage whose controller is missing answers with a resolved promise, so the chain still
    // reaches Check. Each controller is looked up when its stage runs, not when Start is called.
    scene
        .Then([] {
            return Game::ServerWindowsController != nullptr ? Game::ServerWindowsController->QueueDeferred()
                                                            : engine::Promise<void>::Resolved();
        })
        .Then([] {
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->CloseAllScreensPromise(START_TAG, false) : engine::Promise<void>::Resolved();
        })
        .Then([] { return Utils::NextFrame(START_FRAMES); })
        .Then([] { return WaitForWindows(); })
        .Done(_alive.Wrap([self, this] { Check(); }), [](const std::exception_ptr&) {});
}

engine::Promise<void> TutorAcademy::WaitForWindows()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr && windows->OpenedWindowsCount() > 0 ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
}

void TutorAcademy::Check()
{
    switch (Step) {
    case 0:
        ShowPage(nullptr, nullptr, [this] { Next(1); });
        break;
    case 1:
        // Looked up only after page 0 has closed and kept as a handle, since the later pages must
        // cope with a window that has gone.
        academyWindow = AcademyWindow::Of();
        ShowPage(academyWindow.Get(), nullptr, [this] {
            // Step has to change before Check, which picks the page from it; Next is not used here
            // because the window call comes in between.
            Step = 2;
            if (AcademyWindow* window = academyWindow.Get()) {
                window->Minimize();
            }
            Check();
        });
        break;
    case 2:
        if (AcademyWindow* window = academyWindow.Get()) {
            window->Maximize();
        }
        // Made for tree node 0 after the academy window is maximized; page 3 uses the same window
        // again.
        academyUpgradeWindow = AcademyUpgradeWindow::Of(AcademyWindow::GetCurrentTreeNode(0));
        ShowPage(academyWindow.Get(), academyUpgradeWindow.Get(), [this] { Next(3); });
        break;
    case 3:
        ShowPage(academyWindow.Get(), academyUpgradeWindow.Get(), [this] {
            if (Game::User != nullptr && Game::User->Settings != nullptr) {
                // Written with pages 4 and 5 still to come, so leaving those unfinished does not
                // undo the record.
                Game::User->Settings->SetWasAcademyTutor(1);
            }
            Step = 4;
            if (AcademyWindow* window = academyWindow.Get()) {
                window->Maximize();
            }
            Check();
        });
        break;
    case 4:
        ShowPage(academyWindow.Get(), nullptr, [this] { Next(LAST_STEP); });
        break;
    case LAST_STEP:
        ShowPage(academyWindow.Get(), nullptr, [this] {
            if (AcademyWindow* window = academyWindow.Get()) {
                window->Close();
            }
            End();
        });
        break;
    // Step is public, so a value outside 0 to 5 can reach this switch; it shows no page.
    default:
        break;
    }
}

void TutorAcademy::Next(int step)
{
    Step = step;
    Check();
}

void TutorAcademy::ShowPage(AcademyWindow* window, AcademyUpgradeWindow* upgradeWindow, std::function<void()> next)
{
    // The callers' lambdas hold only a raw this. The shared pointer captured with them keeps the
    // tutorial alive until next has run, even if its owner lets go while the page is open.
    const std::shared_ptr<TutorAcademy> self = weak_from_this().lock();
    AcademyWindowTutor::Of(window, upgradeWindow)
        .Done(_alive.Wrap([self, next = std::move(next)] { next(); }), [](const std::exception_ptr&) {});
}

void TutorAcademy::End()
{
    // DisposeTutor may release the owner's reference, so this local keeps the object valid for
    // EndCutScene.
    const std::shared_ptr<TutorAcademy> self = weak_from_this().lock();
    TutorThought::DisposeTutor(this);
    EndCutScene();
}

void TutorAcademy::EndCutScene()
{
    // End can arrive here twice, through Dispose and directly. The pending test lets only the
    // first call resolve the promise, and the empty optional covers a tutorial that was never
    // started.
    if (_tutorDeferred && _tutorDeferred->IsPending()) {
        _tutorDeferred->Resolve();
    }
}

// The flag is ignored because Check writes the setting itself.
void TutorAcademy::Dispose(bool) { EndCutScene(); }
