#pragma once
// One ad of the teletype's feed: the advertising player, the goods and their
// price; a tap on the cell opens that player's market.

#include "User/Market/UserTeletypeAd.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class Text;
} // namespace engine
class BasicButton;
class ItemCountView;
class UserView;

class TeletypeAdView : public engine::Component {
public:
    using ClickAction = std::function<void(const UserTeletypeAd&)>;

    void Init(const UserTeletypeAd& ad, ClickAction onClick);

    engine::Handle<UserView> userView;
    engine::Handle<ItemCountView> itemInfo;
    engine::Handle<engine::Text> moneyText;
    engine::Handle<BasicButton> button;
    UserTeletypeAd Ad;
    ClickAction OnClick;

protected:
    void Awake() override;

private:
    void Bind();

    bool _bound = false;
};
