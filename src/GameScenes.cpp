#include "GameScenes.h"

#include "Core/BasePrefabs.h"
#include "GameServices.h"
#include "Initer.h"
#include "PreloaderScreen.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace {

// The object named "Canvas" is the game's main canvas.
engine::GameObject& MakeMainCanvas()
{
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::EventSystem>();
    return canvas;
}

// Windows are laid out for 1920 x 1080 in a holder that the scaler fits to the screen.
void MakeWindowsController(engine::GameObject& canvas)
{
    engine::GameObject& holder = engine::GameObject::Create("Windows", &canvas);
    engine::RectTransform::Ensure(holder).SetSizeDelta(
        {WindowsScaler::WINDOW_DEF_WIDTH, WindowsScaler::WINDOW_DEF_HEIGHT});
    holder.AddComponent<WindowsScaler>();
    canvas.AddComponent<WindowsController>().HOLDER = &holder;
}

void MakeBasePrefabs()
{
    engine::GameObject& object = engine::GameObject::Create("BasePrefabs");
    object.AddComponent<BasePrefabs>().PreloaderScreen = engine::Template("PreloaderScreen", PreloaderScreen::BuildTemplate);
}

} // namespace

void GameScenes::Register(std::shared_ptr<GameServices> services)
{
    engine::SceneManager::RegisterScene(std::string(START), [services](engine::Scene&) {
        MakeMainCanvas();
        MakeBasePrefabs();
        engine::GameObject::Create("Initer").AddComponent<Initer>().Services = services;
    });
    engine::SceneManager::RegisterScene(std::string(MAIN), [](engine::Scene&) {
        MakeWindowsController(MakeMainCanvas());
        MakeBasePrefabs();
        engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    });
}
