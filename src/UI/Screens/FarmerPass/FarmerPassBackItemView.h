#pragma once
// One row of the pass track's background layer: the season's sky strip and a
// few houses chosen at random each time the row is filled.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <array>

namespace engine {
class Image;
} // namespace engine

class FarmerPassBackItemView : public ScrollItemViewContent {
public:
    // Adds the row to a copy of its template.
    static void Attach(engine::GameObject& root);

    // `data` is a threshold row of the track; only the current pass is read.
    void SetData(const std::shared_ptr<void>& data) override;

    std::array<engine::Handle<engine::Image>, 2> TopImage;
    std::array<engine::Handle<engine::Image>, 2> TopDekor;
};
