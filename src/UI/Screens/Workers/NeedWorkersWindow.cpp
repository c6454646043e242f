/*
 * Shows a notice about a building that lacks workers, with a text that depends on whether the
 * house must be bought or workers hired. Of opens the window through the controller, whose
 * callback runs Init after OnAwake has bound the layout nodes. The look is shared with
 * WorkersWindow, which supplies the character loader and the background path.
 */
#include "UI/Screens/Workers/NeedWorkersWindow.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Workers/WorkersWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

engine::Promise<NeedWorkersWindow*> NeedWorkersWindow::Of(const Entity& entity, bool needBuy)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<NeedWorkersWindow*>::Rejected(std::make_exception_ptr(std::runtime_error("no windows")));
    }
    return Of(*windows, entity, needBuy);
}

engine::Promise<NeedWorkersWindow*> NeedWorkersWindow::Of(WindowsController& windows, const Entity& entity, bool needBuy)
{
    // Opening is asynchronous, so the callback shares ownership of the entity instead of keeping
    // the caller's reference. The entity must already be owned by a shared_ptr, or
    // shared_from_this throws.
    const std::shared_ptr<const Entity> held = entity.shared_from_this();
    return windows.ScreenChangeAsync<NeedWorkersWindow>(
        false,
        [held, needBuy](NeedWorkersWindow& window) {
            window.Init(*held, needBuy);
            return engine::Promise<void>::Resolved();
        },
        true, true);
}

void NeedWorkersWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "title");
    _desc = WindowLayout::TextAt(root, "desc");
    _background = WindowLayout::ImageAt(root, "background");
    _character = WindowLayout::ImageAt(root, "character");
    if (engine::GameObject* house = WindowLayout::Node(root, "house")) {
        _house = &engine::RectTransform::Ensure(*house);
    }
    _okButton = WindowLayout::ButtonAt(root, "okButton");
    WindowLayout::AddCloser(*this);
}

void NeedWorkersWindow::Init(const Entity& entity, bool needBuy)
{
    // Keeps the entity alive for as long as the window holds it, whatever the caller does with its
    // own reference.
    _entity = entity.shared_from_this();
    WindowLayout::SetText(_title, Utils::Localize("workers_need_title"));
    WindowLayout::SetText(_desc, Utils::Localize(needBuy ? "workers_need_buy_desc" : "workers_need_hire_desc", {entity.Name()}));
    WorkersWindow::LoadCharacter(_character.Get(), entity);
    IconPlacer::LoadFromAssets(_background.Get(), WorkersWindow::BG_IMAGE).Done();
    if (ButtonText* ok = _okButton.Get()) {
        ok->SetText(Utils::Localize("ok"));
        // A repeated Init replaces the old listener instead of adding a second one.
        _okClick.Dispose();
        _okClick = ok->onClick().Subscribe([this](const engine::Unit&) { Close(); });
    }
    if (engine::RectTransform* house = _house.Get()) {
        IconPlacer::InstantiateEntityIconInsideRect(*house, &entity, 0, 5, "st_0", true).Done();
    }
}

void NeedWorkersWindow::OnDestroy()
{
    // The listener captures a bare this, so it has to go before the window does.
    _okClick.Dispose();
    AbstractWindow::OnDestroy();
}
