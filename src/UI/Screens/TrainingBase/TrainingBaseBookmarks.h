#pragma once
// The training base's row of bookmarks: one per racing animal the player may
// see, in the catalogue's order, and a locked placeholder while at most seven
// are visible. The position last selected outlives the window for the run of
// the game.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine
class TrainingBaseBookmark;
class TrainingBaseWindow;

class TrainingBaseBookmarks : public engine::Component {
public:
    // With this many visible animals or fewer, the placeholder follows them.
    static constexpr int MAX_ANIMALS_WITH_PLACEHOLDER = 7;

    engine::Handle<engine::RectTransform> bgInactiveRectTransform;
    engine::Handle<engine::RectTransform> bgActiveRectTransform;
    std::optional<engine::Template> bookmarkTemplate;
    // The layout supplies the first.
    std::vector<engine::Handle<TrainingBaseBookmark>> trainingBaseBookmarks;
    engine::Handle<TrainingBaseWindow> trainingBaseWindow;
    int currentBookmarkIndex = -1;

    static inline int LastSelectedBookmarkIndex = 0;

    void Init(TrainingBaseWindow& window);
    // A list position; the current one or one outside the list does nothing.
    void SelectBookmark(int index);

    TrainingBaseBookmark* CurrentTrainingBaseBookmark() const;
    const std::vector<engine::Handle<TrainingBaseBookmark>>& TrainingBaseBookmarksReadOnly() const
    {
        return trainingBaseBookmarks;
    }

private:
    TrainingBaseBookmark* MakeBookmark(int n) const;
};
