#include "UI/Screens/FarmerPass/FarmerPassWindow.h"

#include "UI/WindowsSystem/Components/RegisteredWindow.h"

engine::Promise<void> FarmerPassWindow::Of() { return RegisteredWindow::OpenUntilClosed(CLASS_NAME); }

bool FarmerPassWindow::isAtFarmerPass() { return RegisteredWindow::IsOpen(CLASS_NAME); }
