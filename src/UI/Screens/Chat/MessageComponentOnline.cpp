/*
 * Counts the limit itself as online: 90 seconds ago shows the mark, 91 hides it.
 */
#include "UI/Screens/Chat/MessageComponentOnline.h"

#include "engine/scene/GameObject.h"

void MessageComponentOnline::UpdateOnline(std::int64_t now, std::int64_t lastWasOnline)
{
    if (engine::GameObject* mark = onlineImage.Get()) {
        mark->SetActive(lastWasOnline < 1 || now - lastWasOnline < OFFLINE_INTERVAL + 1);
    }
}
