#pragma once
// What both missing-resources alerts share: the info window over a tapped item,
// the header and card nodes of their templates, the refusal sound on showing,
// and the caller's two outcomes, of which a close without a purchase runs
// `OnCancel`, once.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class Item;
class ResourcesInfoWindow;
class ResourceToolWithButton;

class ResourcesAlertWindowBase : public AbstractWindow {
public:
    using Callback = std::function<void()>;

    void ShowInfo(const std::shared_ptr<Item>& item, engine::Vector3 worldPoint, bool couldBeTop);
    void HideInfo();

    engine::Handle<ResourcesInfoWindow> infoWindow;
    engine::Handle<engine::Text> header;
    engine::Handle<engine::GameObject> toolContent;
    engine::Handle<engine::Text> toolsHeader;
    std::vector<engine::Handle<ResourceToolWithButton>> toolViews;
    engine::Handle<engine::GameObject> resourcesContent;

    Callback OnBuy;
    Callback OnCancel;

protected:
    // Binds the shared nodes; the cards are toolContent's children named with cardPrefix.
    void BindSharedNodes(std::string_view cardPrefix);
    void OnShowPlaySound() override;
    void BeforeClose() override;
    void CallOnBuy() const;
    // The shown cards stand side by side around the row's middle, at the
    // template's pitch: a row with a card left out is not pushed to one side.
    void CentreShownCards();

    bool _needClose = true;
    bool _wasBuyClick = false;

private:
    // The template's card places, taken when the nodes are bound.
    std::vector<float> _cardPlaces;
};
