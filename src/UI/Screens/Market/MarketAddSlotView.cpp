/*
 * Shows the price of one more slot and passes a confirmed double tap on to MarketScreen::AddSlot.
 * Init supplies the screen and the market; until then a tap does nothing.
 */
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
    btn = root.GetComponent<BasicButton>() != nullptr ? root.GetComponent<BasicButton>() : &root.AddComponent<BasicButton>();
    priceMoney2 = TrainLayout::Text(root, "priceMoney2");
    // Screen and market are read at the tap, not captured here, because Init sets them later.
    btn->SetOnDoubleClick([this] {
        if (MarketScreen* screen = _screen.Get(); screen != nullptr && _market != nullptr) {
            screen->AddSlot();
        }
    });
}

// The price is read once per call, so a changed price needs another Init.
void MarketAddSlotView::Init(MarketScreen& screen)
{
    _screen = &screen;
    _market = screen.CurrentMarket.get();
    if (engine::Text* text = priceMoney2.Get(); text != nullptr && _market != nullptr) {
        text->SetText(std::to_string(_market->GetAddSlotPrice().Count));
    }
}
