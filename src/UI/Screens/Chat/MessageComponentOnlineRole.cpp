/*
 * Combines role and last-seen time in one label and toggles the mark. Init must come first, since
 * UpdateOnline rebuilds the text from the stored role, which also keeps repeated updates from
 * piling up.
 */
#include "UI/Screens/Chat/MessageComponentOnlineRole.h"

#include "UI/Screens/Chat/ChatBaseMessageView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

void MessageComponentOnlineRole::Init(std::string role)
{
    _role = std::move(role);
    if (engine::Text* label = roleLabel.Get()) {
        label->SetText(_role);
    }
}

void MessageComponentOnlineRole::SetOfflineWithoutRole()
{
    // Only the mark changes; the label keeps its text.
    if (engine::GameObject* mark = onlineImage.Get()) {
        mark->SetActive(false);
    }
}

void MessageComponentOnlineRole::UpdateOnline(std::int64_t now, std::int64_t lastWasOnline)
{
    // Exactly 300 seconds still counts as online, 301 does not; a time below 1 means online.
    const bool online = lastWasOnline < 1 || now - lastWasOnline < OFFLINE_INTERVAL + 1;
    if (engine::Text* label = roleLabel.Get()) {
        label->SetText(online ? _role : _role + " " + ChatBaseMessageView::GetOfflineText(now - lastWasOnline));
    }
    if (engine::GameObject* mark = onlineImage.Get()) {
        mark->SetActive(online);
    }
}
