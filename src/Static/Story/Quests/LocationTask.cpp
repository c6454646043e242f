/*
 * Adds an icon to what the base node reads and writes, and gives tasks a shared first step for
 * help and a name for display.
 */
#include "Static/Story/Quests/LocationTask.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

void LocationTask::GetHelp()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreens("LocationTask");
    }
}

void LocationTask::Create(const engine::json::Node& data)
{
    AbstractAction::Create(data);
    // A missing icon, or one that is no string, leaves Icon unchanged.
    if (auto icon = data.Find("icon"); icon && icon->IsString()) {
        Icon = std::string(icon->GetString());
    }
}

engine::json::Value LocationTask::Serialize()
{
    engine::json::Value node = AbstractAction::Serialize();
    // An empty icon is left out, so a task without one gains no member on saving.
    if (!Icon.empty()) {
        node["icon"] = Icon;
    }
    return node;
}

std::string LocationTask::LocaliseName() const
{
    const std::string name = Name();
    return Game::Localization != nullptr && Game::Localization->ContainsKey(name) ? Game::Localization->Localize(name) : name;
}
