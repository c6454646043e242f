#pragma once
// What the chat's card lists share: their cards' times refreshed, the cards
// destroyed, the delayed roll to the bottom and the place kept between showings.

#include "Core/GameTime.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"

#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class ScrollRect;
}

class ChatCardList {
public:
    using Cards = std::vector<engine::Handle<ChatBaseMessageView>>;

    // Each card's time text from now; nothing without a factory.
    template <class Factory>
    static void UpdateTimes(const Factory* factory, const Cards& cards)
    {
        if (factory == nullptr) {
            return;
        }
        const std::int64_t now = GameTime::Now();
        for (const auto& card : cards) {
            if (card) {
                factory->UpdateView(*card, now);
            }
        }
    }
    static void Destroy(Cards& cards);
    // The list at its bottom `delay` seconds from now, when it still exists.
    static void ScrollToBottomAfter(const engine::Handle<engine::ScrollRect>& scroll, float delay);
    // Back at `distanceFromTop` after a rebuild; an empty list has no height to measure it against and stays at the bottom.
    static void RestorePosition(engine::ScrollRect* scroll, float distanceFromTop);
    // How far the list is rolled down from its top; `otherwise` without a list.
    static float DistanceFromTop(const engine::ScrollRect* scroll, float otherwise);
};
