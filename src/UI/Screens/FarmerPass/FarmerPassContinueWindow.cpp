#include "UI/Screens/FarmerPass/FarmerPassContinueWindow.h"

#include "UI/WindowsSystem/Components/RegisteredWindow.h"

engine::Promise<void> FarmerPassContinueWindow::Of(int /*season*/)
{
    return RegisteredWindow::OpenUntilClosed(CLASS_NAME);
}
