#pragma once
// One animal of the closed zoo's preview strip: its picture, never its shadow.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
}

class ZooLockAnimalItem : public ScrollItemViewContent {
public:
    // Adds the row to a copy of its template.
    static void Attach(engine::GameObject& root);

    engine::Handle<engine::Image> iconImage;
    // The row's last picture load; the loads of a reused row run one after another.
    engine::Promise<void> entityIconLoadPromise = engine::Promise<void>::Resolved();

    // `data` is a ZooAnimalData.
    void SetData(const std::shared_ptr<void>& data) override;
};
