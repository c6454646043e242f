/*
 * Binds the two family slots of a book page and passes each its family from the page data; a slot
 * given none hides itself in its Init.
 */
#include "UI/Screens/Zoo/ZooBookPage.h"

#include "UI/Screens/Zoo/ZooBookItemView.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"

void ZooBookPage::Attach(engine::GameObject& root)
{
    auto& page = root.AddComponent<ZooBookPage>();
    page.Item1 = ZooBookItemView::AttachAt(WindowLayout::Node(root, "Item1"));
    page.Item2 = ZooBookItemView::AttachAt(WindowLayout::Node(root, "Item2"));
}

void ZooBookPage::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // This cast checks no type, so the caller must pass a BookPage.
    const auto page = std::static_pointer_cast<BookPage>(data);
    if (page == nullptr) {
        return;
    }
    if (ZooBookItemView* item = Item1.Get()) {
        item->Init(page->animal1);
    }
    if (ZooBookItemView* item = Item2.Get()) {
        item->Init(page->animal2);
    }
}
