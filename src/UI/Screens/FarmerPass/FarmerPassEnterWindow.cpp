#include "UI/Screens/FarmerPass/FarmerPassEnterWindow.h"

#include "UI/WindowsSystem/Components/RegisteredWindow.h"

engine::Promise<void> FarmerPassEnterWindow::Of() { return RegisteredWindow::OpenUntilClosed(CLASS_NAME); }
