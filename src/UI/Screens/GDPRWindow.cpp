/*
 * Opens the consent window in front of the other layers and reports through a promise when it is
 * closed. Of raises the window layer, has the controller open the window, and hands the new window
 * the promise that the caller also gets. Init fills the texts and wires the three buttons, and the
 * accept button does no more than call Close. Close lowers the layer again and resolves the
 * promise, so raising and lowering have to stay paired.
 */
#include "UI/Screens/GDPRWindow.h"

#include "UI/ControlElements/ButtonText.h"
#include "Game.h"
#include "Platform/SystemBrowser.h"
#include "Static/Settings.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string>

namespace {

constexpr engine::Color GDPR_ICON_FILL{0.31f, 0.5f, 0.8f, 1};

void GdprPlaceWindowLayer(bool front)
{
    if (WindowsController* windows = Game::Windows()) {
        windows->RaiseHolder(front);
    }
}

void GdprOpenTerm(bool first)
{
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr) {
        return;
    }
    SystemBrowser::OpenURL(first ? settings->GDPR_TERM1_HREF : settings->GDPR_TERM2_HREF);
}

// Old listeners are cleared before the new one is added, so wiring the same button twice still
// gives one call per click. An empty handle is skipped.
void GdprWireButton(const engine::Handle<ButtonText>& button, const std::string& label, std::function<void()> onClick)
{
    if (ButtonText* alive = button.Get()) {
        alive->SetText(label);
        alive->onClick().Clear();
        alive->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
}

} // namespace

engine::Promise<void> GDPRWindow::Of()
{
    GdprPlaceWindowLayer(true);
    WindowsController* windows = Game::Windows();
    engine::Promise<void> result;
    // The setup callback holds the local promise by reference, so it must run before Of returns.
    // The window's own member then carries the promise on until Close.
    GDPRWindow* window = windows == nullptr ? nullptr
                                            : windows->ScreenChange<GDPRWindow>(
                                                  false,
                                                  [&result](GDPRWindow& opened) {
                                                      opened.Init();
                                                      opened.resultPromise = result;
                                                  },
                                                  false);
    // A refused window leaves the flow waiting, as the player has not answered.
    if (window == nullptr) {
        // With no window there is no Close to lower the layer, so the raise above is undone here.
        GdprPlaceWindowLayer(false);
    }
    return result;
}

void GDPRWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    icon = WindowLayout::ImageAt(root, "icon");
    term1 = WindowLayout::ButtonAt(root, "term1");
    term2 = WindowLayout::ButtonAt(root, "term2");
    AcceptBtn = WindowLayout::ButtonAt(root, "AcceptBtn");
}

void GDPRWindow::Init()
{
    WindowLayout::SetText(title, Utils::Localize("gdpr_title"));
    WindowLayout::SetText(desc, Utils::Localize("gdpr_desc"));
    if (engine::Image* picture = icon.Get()) {
        // Without its art a padlock tile tells what the window is about.
        IconPlacer::LoadOrStandIn(picture, ICON, engine::SpriteStandIn{GDPR_ICON_FILL, std::string(engine::SpriteStandIn::LockSign)}.ToSprite())
            .Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
    GdprWireButton(term1, Utils::Localize("gdpr_term1"), [] { GdprOpenTerm(true); });
    GdprWireButton(term2, Utils::Localize("gdpr_term2"), [] { GdprOpenTerm(false); });
    // The click holds a handle instead of a raw pointer, so a click after the window is gone does
    // nothing.
    engine::Handle<GDPRWindow> self(this);
    GdprWireButton(AcceptBtn, Utils::Localize("gdpr_btn"), [self] {
        if (GDPRWindow* alive = self.Get()) {
            alive->Close();
        }
    });
}

void GDPRWindow::Close()
{
    // The state is read on both sides of the base call. A second Close, or one after which the
    // base window still counts as open, neither lowers the layer nor resolves the promise.
    const bool wasOpen = !WasClose();
    AbstractWindow::Close();
    if (!wasOpen || !WasClose()) {
        return;
    }
    GdprPlaceWindowLayer(false);
    if (resultPromise.IsPending()) {
        resultPromise.Resolve();
    }
}
