#pragma once
// One tender of the decor story offer: the decoration, its count or the
// unlimited mark, and a button with its price, "free" or its bank price.

#include "User/Offers/UserOfferDecorStoryTender.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class OfferDecorStoryWindow;

class OfferDecorStoryItemClip : public engine::Component {
public:
    static constexpr int INFINITY_COUNT = -1;
    static constexpr float INFINITY_BUTTON_SCALE = 1.1f;
    static constexpr float INFINITY_BUTTON_Y = -130;
    static constexpr float BUTTON_Y = 110;

    // Binds the clip's fields below its root.
    static OfferDecorStoryItemClip& Attach(engine::GameObject& root);

    void SetData(const UserOfferDecorStoryTender& tender, OfferDecorStoryWindow& win);
    const std::optional<UserOfferDecorStoryTender>& Tender() const;
    bool isInfinity() const;
    engine::Vector3 DropPoint() const;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> InfinityTitle;
    engine::Handle<engine::Text> Count;
    engine::Handle<engine::Image> EntityIcon;
    engine::GameObject* Infinity = nullptr;
    ButtonTextIcon* Btn = nullptr;
    engine::GameObject* Back = nullptr;
    engine::GameObject* InfinityBack = nullptr;

protected:
    void OnDestroy() override;

private:
    void DrawButton();
    void DrawLook();

    std::optional<UserOfferDecorStoryTender> _tender;
    engine::Handle<OfferDecorStoryWindow> _win;
    engine::Disposable _click;
};
