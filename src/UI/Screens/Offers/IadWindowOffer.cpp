/*
 * Binds a cell's count and icon; IADWindow passes Attach along with the prefab path when it loads
 * the cell template.
 */
#include "UI/Screens/Offers/IadWindowOffer.h"

#include "UI/Screens/Train/TrainLayout.h"

#include "engine/scene/GameObject.h"

void IadWindowOffer::Attach(engine::GameObject& root)
{
    auto& cell = root.AddComponent<IadWindowOffer>();
    cell.Count = TrainLayout::Text(root, "Count");
    cell.Icon = TrainLayout::Image(root, "Icon");
}
