#pragma once
// The announcement of a new event that needs a newer app: its two pictures
// and a button to the app's page in the store. Only the player closes it.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

class ButtonTextIcon;
class UserOfferNewEvent;
class WindowsController;

class OfferNewEventWindow : public AbstractWindow, public IOfferWindow {
public:
    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> descTMP;
    engine::Handle<engine::Text> botText;
    engine::Handle<engine::Image> LeftImg;
    engine::Handle<engine::Image> RightImg;
    engine::Handle<ButtonTextIcon> btn;
    std::shared_ptr<UserOfferNewEvent> userOffer;

    static OfferNewEventWindow* Of(
        std::shared_ptr<UserOfferNewEvent> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferNewEventWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferNewEvent> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferNewEvent> offer);
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;

private:
    engine::CompositeDisposable _clicks;
};
