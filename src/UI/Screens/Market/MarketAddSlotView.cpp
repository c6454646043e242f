#include "UI/Screens/Market/MarketAddSlotView.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Market/MarketScreen.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Market/UserMarket.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <string>

void MarketAddSlotView::Awake()
{
    engine::GameObject& root = GetGameObject();
    button = root.GetComponent<BasicButton>() != nullptr ? root.GetComponent<BasicButton>() : &root.AddComponent<BasicButton>();
    price = TrainLayout::Text(root, "price");
}

void MarketAddSlotView::Init(MarketScreen& screen)
{
    if (engine::Text* text = price.Get(); text != nullptr && screen.CurrentMarket != nullptr) {
        text->SetText(std::to_string(screen.CurrentMarket->GetAddSlotPrice().Count));
    }
    if (BasicButton* add = button.Get()) {
        engine::Handle<MarketScreen> owner(&screen);
        add->SetOnDoubleClick([owner] {
            if (MarketScreen* alive = owner.Get()) {
                alive->AddSlot();
            }
        });
    }
}
