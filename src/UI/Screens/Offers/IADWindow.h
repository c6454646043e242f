#pragma once
// The full-page window of an interstitial offer. Without anything to sell or
// give it sends the player to the bank; with a bank position it sells it; with
// free items it hands them out once the window closes. The prize is claimed
// once, however many times the window is asked to close.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class Item;
class UserOfferInterstitial;
class WindowsController;

class IADWindow : public AbstractWindow {
public:
    static constexpr float CELL_WIDTH = 160;

    // What the window reads of the interstitial offer.
    struct Interstitial {
        struct BankPosition {
            std::vector<ItemCount> Items;
            std::string PriceLabel;
            // Buys the position through the player's bank.
            std::function<void()> Buy;
        };
        std::optional<BankPosition> Position;
        std::vector<ItemCount> FreeItems;
        // Asks the server for the free items, with the input lock held.
        std::function<engine::Promise<void>()> GetReward;
    };

    // What the no-ads offer gives the window: its position, bought with the
    // offer's referrer, and its free items, claimed through the offer.
    static Interstitial FromOffer(const std::shared_ptr<UserOfferInterstitial>& offer);
    // Null when the window controller refuses it.
    static IADWindow* Of(std::optional<Interstitial> userOffer);
    static IADWindow* Of(WindowsController& windows, std::optional<Interstitial> userOffer);

    static std::string Logo();

    void Init(std::optional<Interstitial> userOffer);
    engine::GameObject& InstatiateOfferItem(engine::RectTransform& parent, float x, float y, const ItemCount& entry);
    void InstatiateSetOfItems(engine::RectTransform& parent, float step, const std::vector<ItemCount>& itemCounts);
    void OnBuy();
    void Close() override;

    engine::Handle<engine::RectTransform> buttonPlace;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> description;
    engine::Handle<engine::RectTransform> textbox;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> backTitle;
    engine::Handle<engine::RectTransform> topCanvas;
    engine::Handle<engine::RectTransform> middleCanvas;
    engine::Handle<engine::RectTransform> bottomCanvas;

protected:
    void OnAwake() override;

private:
    void InitBankMode();
    void InitSaleMode();
    void InitPrizeMode();
    void MakeButton(const std::string& text, std::function<void()> onClick);
    void ClaimPrize();

    engine::Handle<engine::GameObject> _button;
    // The controller that opened the window, which shows the prize after it has closed.
    engine::Handle<WindowsController> _opener;
    std::optional<Interstitial> _userOffer;
    engine::Event<> _onClose;
    bool _prizeClaimed = false;
};
