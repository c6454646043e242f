/*
 * Wires a party window's named template nodes to texts and click actions, and keeps the click
 * subscriptions until the window is destroyed.
 */
#include "UI/Screens/Party/PartyWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

// Reuses the node's BasicButton or adds one. Each call adds another subscription and drops none,
// so binding a name twice runs both actions on one click.
void PartyWindow::OnClick(const std::string& buttonName, std::function<void()> action)
{
    auto* rect = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), buttonName);
    if (rect == nullptr) {
        return;
    }
    engine::GameObject& target = rect->GetGameObject();
    auto* button = target.GetComponent<BasicButton>();
    button = button != nullptr ? button : &target.AddComponent<BasicButton>();
    _clicks.Add(button->onClick().Subscribe([action = std::move(action)](engine::Unit) { action(); }));
}

void PartyWindow::SetText(const std::string& textName, const std::string& key)
{
    if (auto* text = Utils::GetChildComponentByName<engine::Text>(GetGameObject(), textName)) {
        text->SetText(Game::Localize(key));
    }
}

void PartyWindow::OnAwake()
{
    // An empty key is skipped, so a subclass can fill the title itself.
    if (const std::string key = TitleKey(); !key.empty()) {
        SetText("title", key);
    }
    OnClick("closeButton", [this] { Close(); });
}

void PartyWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
