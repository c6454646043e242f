#pragma once
// The production offer's help: a picture and a text of the offer with the
// bank's character beside them.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class UserOfferProd;
class WindowsController;

class OfferProdHelpWindow : public AbstractWindow {
public:
    static constexpr const char* CHARACTER = "map_anim/offer_bank_SkeletonData";

    engine::Handle<engine::RectTransform> _character;
    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Image> _image;

    // Opens over the others with the loading indicator; the top window stays as it is.
    static engine::Promise<OfferProdHelpWindow*> Of(std::shared_ptr<UserOfferProd> offer);
    static engine::Promise<OfferProdHelpWindow*> Of(WindowsController& windows, std::shared_ptr<UserOfferProd> offer);

    void Init(const UserOfferProd& offer);

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
};
