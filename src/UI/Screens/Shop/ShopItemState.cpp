/*
 * Finds the elements of one state object by name and writes values into those it holds. Bind fills
 * the handles, and the setters do nothing for a handle that is empty, so a caller such as
 * ShopItemView can send the same full set of values to a state without knowing which texts it has.
 */
#include "UI/Screens/Shop/ShopItemState.h"

#include "UI/General/ItemCountView.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ShopItemState::Write(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

void ShopItemState::ShowAmount(bool show) const
{
    if (engine::Text* amount = amountTextField.Get()) {
        amount->GetGameObject().SetActive(show);
    }
}

void ShopItemState::PriceItemCount(const std::optional<ItemCount>& price) const
{
    // A missing price is passed on rather than skipped, so a reused view is told that there is
    // none instead of keeping the last one.
    if (ItemCountView* view = priceItemCount.Get()) {
        view->SetItemCount(price);
    }
}

void ShopItemState::BubbleColor(engine::Color color) const
{
    for (engine::Image* image : {backgroundBubble.Get(), backgroundBubblePipka.Get()}) {
        if (image != nullptr) {
            image->SetColor(color);
        }
    }
}

void ShopItemState::Bind()
{
    // The lookup goes by exact child name, so renaming a child in the template leaves its handle
    // without an element and its text silently unwritten.
    const engine::GameObject& root = GetGameObject();
    backgroundBubble = Utils::GetChildComponentByName<engine::Image>(root, "backgroundBubble");
    backgroundBubblePipka = Utils::GetChildComponentByName<engine::Image>(root, "backgroundBubblePipka");
    priceItemCount = Utils::GetChildComponentByName<ItemCountView>(root, "priceItemCount");
    const auto text = [&root](std::string_view name) { return Utils::GetChildComponentByName<engine::Text>(root, name); };
    nameTextField = text("nameTextField");
    descTextField = text("descTextField");
    priceDescTextField = text("priceDescTextField");
    priceFreeTextField = text("priceFreeTextField");
    maxTextField = text("maxTextField");
    amountTextField = text("amountTextField");
    needAcademyTextField = text("needAcademyTextField");
    unlockTextField = text("unlockTextField");
    storageAmountTextField = text("storageAmountTextField");
    needLevelTextField = text("needLevelTextField");
    plusLevelTextField = text("plusLevelTextField");
}
