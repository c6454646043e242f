/*
 * Fills one bonus row with its text and one of several kinds of picture. Awake finds the row's
 * nodes and has to run before Init, which stores the bonus, sets the text and hands over to
 * SetPicture. Types with an entry in BONUS_PICTURE copy a sprite from the list shared by
 * AcademyUpgradeWindow; some others load an item's icon or put an entity's icon into the
 * container. The bonus is kept as a plain pointer, so it must outlive any later use of it.
 */
#include "UI/Screens/Academy/AcademyBonusView.h"

#include "Game.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Static/AcademyTreeData/AcademyTreeDataBonus.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Academy/AcademyUpgradeWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <exception>

namespace {
// The fixed picture of each bonus type by index of the window's bonus pictures; -1 for none.
constexpr std::array<int, 8> BONUS_PICTURE{-1, 0, 1, 2, 3, 4, -1, 6};
} // namespace

void AcademyBonusView::Awake()
{
    engine::GameObject& root = GetGameObject();
    icon = WindowLayout::ImageAt(root, "icon");
    text = WindowLayout::TextAt(root, "text");
    if (engine::GameObject* node = WindowLayout::Node(root, "entityContainer")) {
        // Without the node the handle stays empty, and SetPicture then puts no entity icon.
        entityContainer = &engine::RectTransform::Ensure(*node);
    }
}

void AcademyBonusView::Init(const AcademyTreeDataBonus* value)
{
    bonus = value;
    if (value == nullptr) {
        return;
    }
    // The text goes first, so that it stands even when choosing the picture throws.
    WindowLayout::SetText(text, value->Desc());
    try {
        SetPicture(*value);
    } catch (const std::exception&) {
        // A picture that cannot be chosen leaves the row with its text.
    }
}

void AcademyBonusView::SetPicture(const AcademyTreeDataBonus& value)
{
    engine::Image* image = icon.Get();
    const std::shared_ptr<const AcademyTreeDataNode> node = value.StaticData.lock();
    // The range test has to come before the table is read. Type 3 gives picture index 2, while
    // type 6 holds -1 and goes on to the switch.
    if (value.Type >= 1 && value.Type < static_cast<int>(BONUS_PICTURE.size()) && BONUS_PICTURE[static_cast<std::size_t>(value.Type)] >= 0) {
        const std::size_t index = static_cast<std::size_t>(BONUS_PICTURE[static_cast<std::size_t>(value.Type)]);
        const auto& pictures = AcademyUpgradeWindow::BonusImages;
        const engine::Image* picture = index < pictures.size() ? pictures[index].Get() : nullptr;
        if (image != nullptr) {
            const bool set = picture != nullptr && picture->GetSprite().has_value();
            if (set) {
                image->SetSprite(picture->GetSprite());
            }
            // Alpha 0 makes the image invisible when there is no sprite to copy; opaque white
            // shows the sprite in its own colours.
            image->SetColor(set ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
        }
        return;
    }
    switch (value.Type) {
    case AcademyTreeDataBonus::TYPE_TREE_HARVEST_LEVEL_BOOST:
        if (const std::shared_ptr<Item> item = node != nullptr ? node->AffectedItem() : nullptr; item != nullptr && image != nullptr) {
            IconPlacer::LoadItemImage(image, *item).Done();
        }
        break;
    case AcademyTreeDataBonus::TYPE_EXTRA_CORRAL: {
        const int entityId = value.RewardItem != nullptr ? value.RewardItem->EntityId : 0;
        const std::shared_ptr<Entity> entity
            = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(entityId) : nullptr;
        if (entityContainer && entity != nullptr) {
            IconPlacer::InstantiateEntityIconInsideRect(*entityContainer, entity.get(), 1, 5).Done();
        }
        WindowLayout::SetActive(image != nullptr ? &image->GetGameObject() : nullptr, false);
        break;
    }
    case AcademyTreeDataBonus::TYPE_EXTRA_CORRAL_ANIMAL: {
        const std::shared_ptr<Entity> pen = node != nullptr ? node->AffectedEntity() : nullptr;
        if (entityContainer && pen != nullptr) {
            // The try in Init covers only what is thrown during the call itself. A load that fails
            // through its promise is caught here and gives an empty handle.
            IconPlacer::InstantiateEntityIconByPath(*entityContainer, "Entities/" + MapCoteAnimal::GetAnimalClipName(pen.get()), true)
                .Catch([](const std::exception_ptr&) { return engine::Handle<engine::GameObject>(); })
                .Done();
        }
        WindowLayout::SetActive(image != nullptr ? &image->GetGameObject() : nullptr, false);
        break;
    }
    default:
        break;
    }
}
