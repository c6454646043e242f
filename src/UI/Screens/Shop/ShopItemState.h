#pragma once
// The drawing of one state of a build shop entry: the state's child object
// holds only the texts that state shows, and each setter writes only when its
// element is there.

#include "Static/Items/ItemCount.h"

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ItemCountView;

class ShopItemState : public engine::Component {
public:
    // The price bubble's tint when the coins are there.
    static constexpr engine::Color greenColor = engine::Color::FromBytes(172, 245, 178, 255);

    engine::Handle<engine::Image> backgroundBubble;
    engine::Handle<engine::Image> backgroundBubblePipka;
    engine::Handle<engine::Text> nameTextField;
    engine::Handle<engine::Text> descTextField;
    engine::Handle<ItemCountView> priceItemCount;
    engine::Handle<engine::Text> priceDescTextField;
    engine::Handle<engine::Text> priceFreeTextField;
    engine::Handle<engine::Text> maxTextField;
    engine::Handle<engine::Text> amountTextField;
    engine::Handle<engine::Text> needAcademyTextField;
    engine::Handle<engine::Text> unlockTextField;
    engine::Handle<engine::Text> storageAmountTextField;
    engine::Handle<engine::Text> needLevelTextField;
    engine::Handle<engine::Text> plusLevelTextField;

    void NameTextField(const std::string& value) const { Write(nameTextField.Get(), value); }
    void DescTextField(const std::string& value) const { Write(descTextField.Get(), value); }
    void AmountTextField(const std::string& value) const { Write(amountTextField.Get(), value); }
    void PriceFreeTextField(const std::string& value) const { Write(priceFreeTextField.Get(), value); }
    void MaxTextField(const std::string& value) const { Write(maxTextField.Get(), value); }
    void NeedAcademyTextField(const std::string& value) const { Write(needAcademyTextField.Get(), value); }
    void UnlockTextField(const std::string& value) const { Write(unlockTextField.Get(), value); }
    void StorageAmountTextField(const std::string& value) const { Write(storageAmountTextField.Get(), value); }
    void NeedLevelTextField(const std::string& value) const { Write(needLevelTextField.Get(), value); }
    void PlusLevelTextField(const std::string& value) const { Write(plusLevelTextField.Get(), value); }
    void PriceDescTextField(const std::string& value) const { Write(priceDescTextField.Get(), value); }
    void ShowAmount(bool show) const;
    void PriceItemCount(const std::optional<ItemCount>& price) const;
    // Both price bubbles take the colour.
    void BubbleColor(engine::Color color) const;

    // The elements found by name among the state's children.
    void Bind();

private:
    static void Write(engine::Text* text, const std::string& value);
};
