/*
 * Gives a spawned ingredient its catalogue item and shows that item's icon, slowing it while the
 * ingredient tutorial has not been seen. Outside the party window the spawn ends after the plain
 * part.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameIngredient.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Tutors/Party/PartySubmarineTutor.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void PartySubmarineGameIngredient::OnSpawn()
{
    PartySubmarineGameItem::OnSpawn();
    auto* window = dynamic_cast<PartySubmarineGameWindow*>(SubmarineGameWindow::Instance.Get());
    if (window == nullptr) {
        return;
    }
    // Slow, so that the first ingredients can be caught while the tutorial explains them.
    if (!PartySubmarineTutor::WasTutor(PartySubmarineTutor::IngredientTutor)) {
        _speed = TUTOR_SPEED;
    }
    // An id from 1 up names the item and 0 asks the window for a random one; an id is not replaced
    // by a draw when the catalogue is not loaded.
    if (ManualItemId >= 1) {
        _item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(ManualItemId) : nullptr;
    } else {
        _item = window->GetRandomIngredient();
    }
    if (image != nullptr) {
        image->GetGameObject().SetActive(_item != nullptr);
        if (_item != nullptr) {
            // A failed icon load is swallowed: the carried item is already set and does not depend
            // on the picture.
            IconPlacer::LoadItemImage(image, *_item).Catch([](const std::exception_ptr&) {});
        }
    }
}
