#pragma once
// A position of the timed fuel offer on the lobby's fuel tab: sold for real
// money, for a price, for an advert or for free, or sold out.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

class BasicButton;
class ButtonTextIcon;
class ItemCountView;
class SubmarineMainWindow;
struct OfferBuyTimePositionData;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class SubmarineFuelOfferItemClip : public engine::Component {
public:
    static constexpr float SIZE_STEP = 0.07f;

    void Init(SubmarineMainWindow* window, std::shared_ptr<OfferBuyTimePositionData> position, int index);
    void Draw();
    // Locks the advert button while its advert has no reward, logging each time one turns available.
    void CheckAdvert();

    // The position's buy limit is set and used up.
    static bool IsSoldOut(const OfferBuyTimePositionData& position);
    const std::shared_ptr<OfferBuyTimePositionData>& Position() const { return _position; }
    float IconScale() const { return 1 + SIZE_STEP * static_cast<float>(_index); }

    engine::Handle<BasicButton> panelButton;
    engine::Handle<ItemCountView> itemCountView;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> bluePanel;
    engine::Handle<engine::GameObject> salePanel;
    engine::Handle<engine::Text> saleText;
    engine::Handle<ButtonTextIcon> buyButton;
    engine::Handle<ButtonTextIcon> adBtn;

protected:
    void OnDestroy() override;

private:
    void Buy(BasicButton* from);

    SubmarineMainWindow* _window = nullptr;
    std::shared_ptr<OfferBuyTimePositionData> _position;
    int _index = 0;
    std::optional<bool> _wasAdvert;
    std::optional<engine::Vector2> _initialSize;
    engine::CompositeDisposable _clicks;
};
