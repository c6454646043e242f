/*
 * Clears lists of chat cards and moves their scroll views, with DistanceFromTop and
 * RestorePosition as a pair that measures a place from the top and returns to it after the content
 * has changed height.
 */
#include "UI/Screens/Chat/ChatCardList.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ChatCardList::Destroy(Cards& cards)
{
    for (const auto& card : cards) {
        if (card) {
            engine::Object::Destroy(&card->GetGameObject());
        }
    }
    cards.clear();
}

void ChatCardList::ScrollToBottomAfter(const engine::Handle<engine::ScrollRect>& scroll, float delay)
{
    // The callback holds its own handle and tests it when the delay ends, since the list may be
    // gone by then.
    engine::Handle<engine::ScrollRect> view = scroll;
    engine::Waits::UnscaledSeconds(delay).Then([view] {
        if (view) {
            view->SetVerticalNormalizedPosition(0);
        }
    });
}

void ChatCardList::RestorePosition(engine::ScrollRect* scroll, float distanceFromTop)
{
    engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        return;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const float height = content->LocalRect().height;
    // A distance of 250 in a height of 1000 gives 1 - 250 / 1000 = 0.75.
    scroll->SetVerticalNormalizedPosition(height > 0 ? 1 - distanceFromTop / height : 0.0f);
}

float ChatCardList::DistanceFromTop(const engine::ScrollRect* scroll, float otherwise)
{
    const engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) {
        return otherwise;
    }
    const float height = content->LocalRect().height;
    return height - height * scroll->VerticalNormalizedPosition();
}
