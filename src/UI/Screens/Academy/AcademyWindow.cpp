#include "UI/Screens/Academy/AcademyWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademy.h"
#include "User/UserData.h"

AcademyWindow* AcademyWindow::Of()
{
    WindowsController* windows = Game::Windows();
    AcademyWindow* window = windows != nullptr ? windows->ScreenChange<AcademyWindow>() : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[AcademyWindow] The window did not open");
    }
    return window;
}

std::shared_ptr<UserAcademyDataNode> AcademyWindow::GetCurrentTreeNode(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < CurrentTree.size() ? CurrentTree[static_cast<std::size_t>(index)]
                                                                              : nullptr;
}

void AcademyWindow::OnAwake()
{
    CurrentTree.clear();
    if (Game::User != nullptr && Game::User->Academy != nullptr) {
        for (const auto& [id, node] : Game::User->Academy->All) {
            CurrentTree.push_back(node);
        }
    }
    WindowLayout::AddCloser(*this);
}
