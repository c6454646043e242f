/*
 * Fills and hides a small panel that tells where an item can be got. Attach binds the nodes, wires
 * the close button and leaves the panel hidden. Init then loads the text, picture and go-to action
 * for one item, but does not show the panel: the caller activates it.
 */
#include "UI/Screens/RepairWindow/RepairWindowInfoPanel.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

RepairWindowInfoPanel& RepairWindowInfoPanel::Attach(engine::GameObject& root)
{
    auto& panel = root.AddComponent<RepairWindowInfoPanel>();
    panel.closeBtn = TrainLayout::PlainButton(root, "closeBtn");
    panel.goToBtn = TrainLayout::PlainButton(root, "goToBtn");
    panel.description = TrainLayout::Text(root, "description");
    panel.image = TrainLayout::Image(root, "image");
    if (BasicButton* close = panel.closeBtn.Get()) {
        // The handler keeps a handle instead of a pointer and resolves it at each click, so a
        // click does nothing once the panel is gone.
        engine::Handle<RepairWindowInfoPanel> self(&panel);
        close->onClick().Subscribe([self](const engine::Unit&) {
            if (RepairWindowInfoPanel* alive = self.Get()) {
                alive->Close();
            }
        });
    }
    // Hidden until a help button shows it.
    root.SetActive(false);
    return panel;
}

// A null item leaves the previous text, picture and button action in place.
void RepairWindowInfoPanel::Init(const std::shared_ptr<Item>& item)
{
    if (item == nullptr) {
        return;
    }
    if (engine::Text* text = description.Get()) {
        text->SetText(item->GetDescWhereCanGet());
    }
    // The first listed entity stands for all of them. A missing list and an empty one both give id
    // 0, and if the lookup finds no entity the picture is hidden.
    const int entityId = item->CanTakeOn && !item->CanTakeOn->empty() ? item->CanTakeOn->front() : 0;
    const auto entity = Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(entityId) : nullptr;
    // Without a place to show, the picture would be a blank tile.
    if (image) {
        image->GetGameObject().SetActive(entity != nullptr);
    }
    if (entity != nullptr && image) {
        // The path is built from the model id: "mill" would give "img/search/mill_search". The
        // second argument comes from the entity itself, to stand in for that picture.
        IconPlacer::LoadOrStandIn(image.Get(), "img/search/" + entity->ModelId + "_search", EntitiesIconFactory::StandInFor(*entity))
            .Done();
    }
    if (BasicButton* button = goToBtn.Get()) {
        if (engine::Text* label = TrainLayout::Text(button->GetGameObject(), "text")) {
            label->SetText(Utils::Localize("go_to"));
        }
        // The panel is reused from item to item. Without the clear, one click would also run the
        // search for items shown earlier.
        button->onClick().Clear();
        // The captured shared pointer keeps the item alive for as long as the handler is
        // subscribed.
        button->onClick().Subscribe([item](const engine::Unit&) { ItemsProductionFastSearchController(item).OnClickItem(true); });
    }
}

// Just hides the panel; its content and handlers stay until the next Init.
void RepairWindowInfoPanel::Close() { GetGameObject().SetActive(false); }
