/*
 * Updates the arrows and dots of a paged window for one page change, keeping no state of its own.
 * The number of dots is taken as the number of pages.
 */
#include "UI/Screens/MiniGame/MiniGamePageDots.h"

#include "UI/ControlElements/BasicButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void MiniGamePageDots::Show(const std::vector<engine::Handle<BasicButton>>& navButtons,
    const std::vector<engine::Handle<engine::Image>>& dots, int oldPage, int newPage, const std::optional<engine::Sprite>& active,
    const std::optional<engine::Sprite>& inactive)
{
    const int pages = static_cast<int>(dots.size());
    // Expects exactly two buttons, previous first; with another count the arrows are left alone.
    // With three dots, page 2 disables next, as 2 + 1 equals 3.
    if (navButtons.size() == 2) {
        if (BasicButton* previous = navButtons[0].Get()) {
            previous->SetButtonEnabled(newPage != 0);
        }
        if (BasicButton* next = navButtons[1].Get()) {
            next->SetButtonEnabled(newPage + 1 != pages);
        }
    }
    // An index outside the dots is ignored, so an old page of -1 is harmless on the first show.
    const auto dot = [&dots, pages](int index, const std::optional<engine::Sprite>& sprite, float size) {
        engine::Image* image = index >= 0 && index < pages ? dots[static_cast<std::size_t>(index)].Get() : nullptr;
        if (image == nullptr) {
            return;
        }
        if (sprite) {
            image->SetSprite(sprite);
        }
        engine::RectTransform::Ensure(image->GetGameObject()).SetSizeDelta({size, size});
    };
    // The old dot goes first: if both pages are the same, the dot must end up active.
    dot(oldPage, inactive, INACTIVE_DOT);
    dot(newPage, active, ACTIVE_DOT);
    for (int index = 0; index < pages; ++index) {
        engine::Image* image = dots[static_cast<std::size_t>(index)].Get();
        const bool shown = index == newPage;
        // Each dot is judged by the sprite its own state needs, and just its alpha changes.
        if (image != nullptr && !(shown ? active : inactive)) {
            engine::Color plain = image->GetColor();
            plain.a = shown ? 1.0f : INACTIVE_PLAIN_ALPHA;
            image->SetColor(plain);
        }
    }
}
