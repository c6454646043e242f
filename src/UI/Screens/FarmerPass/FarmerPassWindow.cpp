#include "UI/Screens/FarmerPass/FarmerPassWindow.h"

#include "Game.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// The layout's rows under "ScrollView", each made a threshold view on first use.
std::vector<FarmerPassItemView*> ItemViewsOf(AbstractWindow& window)
{
    std::vector<FarmerPassItemView*> views;
    auto* list = Utils::GetChildComponentByName<engine::RectTransform>(window.GetGameObject(), "ScrollView");
    if (list == nullptr) {
        return views;
    }
    for (engine::GameObject* row : list->GetGameObject().Children()) {
        auto* view = row->GetComponent<FarmerPassItemView>();
        if (view == nullptr) {
            view = &row->AddComponent<FarmerPassItemView>();
            view->Bind();
        }
        views.push_back(view);
    }
    return views;
}

} // namespace

engine::Promise<void> FarmerPassWindow::Of() { return RegisteredWindow::OpenUntilClosed(CLASS_NAME); }

bool FarmerPassWindow::isAtFarmerPass() { return RegisteredWindow::IsOpen(CLASS_NAME); }

std::vector<FarmerPassItemView*> FarmerPassWindow::ScrollItems()
{
    const WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return {};
    }
    for (AbstractWindow* window : windows->OpenWindows()) {
        if (window->ClassName() == CLASS_NAME) {
            return ItemViewsOf(*window);
        }
    }
    return {};
}
