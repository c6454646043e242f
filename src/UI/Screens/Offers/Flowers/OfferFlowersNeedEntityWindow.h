#pragma once
// The notice that the flower event's current week waits for a building: the
// building's picture and a text naming it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class Entity;
class UserOfferFlowers;
class WindowsController;

class OfferFlowersNeedEntityWindow : public AbstractWindow {
public:
    static OfferFlowersNeedEntityWindow* Of(std::shared_ptr<UserOfferFlowers> userOffer);
    static OfferFlowersNeedEntityWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferFlowers> userOffer);

    engine::Handle<ButtonText> BtnOk;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> Pers;
    engine::Handle<engine::Image> EntityIcon;

    void Init(std::shared_ptr<UserOfferFlowers> userOffer);

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    std::shared_ptr<UserOfferFlowers> _offer;
    std::shared_ptr<Entity> _entity;
};
