#pragma once
// One page of the zoo book: two family views side by side.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>

class ZooAnimalType;
class ZooBookItemView;

// One page's families; the second is none on a last page with one family.
struct BookPage {
    std::shared_ptr<ZooAnimalType> animal1;
    std::shared_ptr<ZooAnimalType> animal2;
};

class ZooBookPage : public ScrollItemViewContent {
public:
    // Adds the page and its two views to a copy of the page template.
    static void Attach(engine::GameObject& root);

    engine::Handle<ZooBookItemView> Item1;
    engine::Handle<ZooBookItemView> Item2;

    // `data` is a BookPage.
    void SetData(const std::shared_ptr<void>& data) override;
};
