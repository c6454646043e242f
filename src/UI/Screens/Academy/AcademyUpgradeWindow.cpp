#include "UI/Screens/Academy/AcademyUpgradeWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/BankScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

AcademyUpgradeWindow* AcademyUpgradeWindow::Of(std::shared_ptr<UserAcademyDataNode> node)
{
    WindowsController* windows = Game::Windows();
    AcademyUpgradeWindow* window = windows != nullptr
        ? windows->ScreenChange<AcademyUpgradeWindow>(
              false, [&node](AcademyUpgradeWindow& made) { made.Init(std::move(node)); })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[AcademyUpgradeWindow] The window did not open");
    }
    return window;
}

void AcademyUpgradeWindow::OnAwake()
{
    if (engine::GameObject* scroll = WindowLayout::Node(GetGameObject(), "RightScrollElement")) {
        RightScrollElement = &engine::RectTransform::Ensure(*scroll);
    }
    if (BasicButton* bank = WindowLayout::BasicButtonAt(GetGameObject(), "bankBtn")) {
        bankBtn = bank;
        // The button lives and dies with the window, and so does this subscription.
        bank->onClick().Subscribe([](const engine::Unit&) { BankScreen::Of(BankScreen::BankType::Money, true); });
    }
    WindowLayout::AddCloser(*this);
}

void AcademyUpgradeWindow::Init(std::shared_ptr<UserAcademyDataNode> node) { Node = std::move(node); }

engine::Promise<void> AcademyUpgradeWindow::ResearchBtnClick()
{
    UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    if (Node == nullptr || academy == nullptr || !Node->CanUpgrade()) {
        Close();
        return engine::Promise<void>::Resolved();
    }
    return academy->Upgrade(Node->Id);
}
