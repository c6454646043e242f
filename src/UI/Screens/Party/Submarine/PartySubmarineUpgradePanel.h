#pragma once
// The detail panel of the lobby's selected element: what its next level
// brings, its price and the button that buys it. A maxed element shows no
// gain, price or button.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ButtonText;
class ItemCountRemainsCollectView;
class PartySubmarineUpgradeItem;
class PartySubmarineWindow;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class PartySubmarineUpgradePanel : public engine::Component {
public:
    static constexpr float PRICE_VIEWS_STEP = 150;

    // The name under which "submarine_{0}_energy" names the element's effect.
    static std::string EnergyName(const std::string& modelId);

    void Init(PartySubmarineWindow& win);
    void Active(PartySubmarineUpgradeItem* item);
    PartySubmarineUpgradeItem* CurrentItem() const { return _currentItem; }
    const std::vector<ItemCount>& UpgradePrice() const { return _upgradePrice; }
    const std::vector<ItemCountRemainsCollectView*>& Tools() const { return _tools; }

    // Set with the layout.
    engine::Text* descText = nullptr;
    engine::GameObject* toolPanel = nullptr;
    ButtonText* okButton = nullptr;
    engine::Image* improvePic = nullptr;
    engine::Text* improveFrom = nullptr;
    engine::Text* improveTo = nullptr;
    std::optional<engine::Template> priceTemplate;

    int ActiveIndex = -1;
    // Runs once at the next Active.
    std::function<void()> OpenCallback;

protected:
    void OnDestroy() override;

private:
    void DrawDescription();
    void DrawEffect();
    void DrawPrice();
    void OnUpgradeClick();

    std::vector<ItemCountRemainsCollectView*> _tools;
    std::vector<ItemCount> _upgradePrice;
    PartySubmarineWindow* _win = nullptr;
    PartySubmarineUpgradeItem* _currentItem = nullptr;
    engine::CompositeDisposable _clicks;
};
