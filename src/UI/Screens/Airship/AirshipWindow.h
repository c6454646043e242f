#pragma once
// The airship fair's window. Least form: it opens with its loading progress
// bar, which the item-search tutorial copies; the orders, the loading and the
// window's own first-visit tutorial come with the window's own issue.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class RectTransform;
} // namespace engine

class AirshipWindow : public AbstractWindow {
public:
    // Over the open windows; null when refused.
    static AirshipWindow* Of();

    engine::Handle<engine::RectTransform> progressBar;
    // The window's own first-visit tutorial, while it has one.
    std::optional<engine::Promise<void>> tutorPromise;

protected:
    void OnAwake() override;
};
