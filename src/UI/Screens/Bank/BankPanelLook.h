#pragma once
// What the big and the small pack panels show alike: the icon, the sale mark,
// the old price and the buy button's taps.

#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserBankPackItem;

class BankPanelLook {
public:
    static void ShowIcon(engine::Image* panelIcon, const UserBankPackItem& pack);
    static void ShowPicture(engine::Image* image, const std::string& path);
    // The same, showing a tile with `name` while the path has no art.
    static void ShowPicture(engine::Image* image, const std::string& path, const std::string& name);

    // The sale mark exactly when the pack is on sale; the old price only for a
    // real-money pack that names one.
    static void ShowSale(engine::GameObject* saleContainer, const engine::Handle<engine::Text>& salePercent,
        engine::Text* oldPriceField, const UserBankPackItem& pack);
    // "img/Bank/ad_bg_" and a key of the first item: "money12" for a currency,
    // "fp" for a farmer-pass item, else its model id.
    static std::string BackgroundPath(const UserBankPackItem& pack);
    // "img/Bank/", the prefix and the first item's model id.
    static std::string FirstItemPath(const UserBankPackItem& pack, std::string_view prefix);
    // One tap runs `onBuy` when `oneTap`, else a second tap within the confirmation does.
    static void WireBuy(BasicButton* button, bool oneTap, std::function<void()> onBuy);
    // As WireBuy, running `action` of `owner` while it lives.
    template <class Owner>
    static void WireClick(BasicButton* button, bool oneTap, Owner& owner, std::type_identity_t<void (Owner::*)()> action)
    {
        const engine::Handle<Owner> self(&owner);
        WireBuy(button, oneTap, [self, action] {
            if (Owner* alive = self.Get()) {
                (alive->*action)();
            }
        });
    }
};
