#include "UI/Screens/CarouselHelpWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>

CarouselHelpWindow* CarouselHelpWindow::Of(const std::string& personPath, const std::vector<Page>& pages)
{
    WindowsController* windows = Game::Windows();
    CarouselHelpWindow* window = windows != nullptr ? windows->ScreenChange<CarouselHelpWindow>(false, nullptr, false) : nullptr;
    if (window != nullptr) {
        window->Init(personPath, pages);
    }
    return window;
}

void CarouselHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _person = WindowLayout::ImageAt(root, "person");
    _picture = WindowLayout::ImageAt(root, "picture");
    _text = WindowLayout::TextAt(root, "text");
    _controls = WindowLayout::Node(root, "controls");
    WindowLayout::AddCloser(*this);
}

void CarouselHelpWindow::Init(const std::string& personPath, const std::vector<Page>& pages)
{
    _pages = pages;
    IconPlacer::LoadFromAssets(_person.Get(), personPath).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    if (!_pages.empty()) {
        IconPlacer::LoadFromAssets(_picture.Get(), _pages.front().Picture).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        WindowLayout::SetText(_text, Utils::Localize(_pages.front().Text));
    }
}

void CarouselHelpWindow::HidePageControls() { WindowLayout::SetActive(_controls.Get(), false); }
