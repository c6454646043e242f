/*
 * Fills one row of a scrolling strip with an animal's picture, chaining each load behind the row's
 * earlier one so that a reused row ends on its latest data.
 */
#include "UI/Screens/Zoo/ZooLockAnimalItem.h"

#include "Static/Zoo/ZooAnimalData.h"
#include "UI/Screens/Zoo/ZooAviaryWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <stdexcept>
#include <string>

void ZooLockAnimalItem::Attach(engine::GameObject& root)
{
    root.AddComponent<ZooLockAnimalItem>().iconImage = WindowLayout::ImageAt(root, "iconImage");
}

void ZooLockAnimalItem::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    const auto animal = std::static_pointer_cast<ZooAnimalData>(data);
    if (animal == nullptr) {
        return;
    }
    const std::string path = animal->getImagePath(false);
    engine::Handle<ZooLockAnimalItem> self(this);
    // The row and its picture field are looked up when the load's turn comes, as the row may be
    // gone by then. Path and animal are captured by value, so a later SetData doesn't change them.
    entityIconLoadPromise = entityIconLoadPromise.Then([self, path, animal]() -> engine::Promise<void> {
        ZooLockAnimalItem* row = self.Get();
        if (row == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("[ZooLockAnimalItem] the row is gone")));
        }
        row->GetGameObject().SetName(path);
        // The chain carries no value, so the loaded sprite is dropped.
        return ZooAviaryWindow::LoadAnimalPicture(row->iconImage.Get(), *animal, false)
            .Then([](const std::optional<engine::Sprite>&) {});
    });
}
