#pragma once
// One row of an offer window that sells several bank positions: the
// position's items in three columns, its buy button (or the "sold" button)
// and its sale badge. A buy closes the window at once; the purchase goes on
// through the bank.

#include "User/Offers/UserOffer.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

class AbstractWindow;
class ButtonTextIcon;
class ItemCount;

class OfferBlueWindowBankPos : public engine::Component {
public:
    enum Column { Left = 0, Middle = 1, Right = 2 };

    static constexpr const char* ITEM_PREFAB = "Windows/OfferBankPosItem";
    static constexpr float MONEY_SIDE_OFFSET = 20;

    std::optional<engine::Template> itemPrefab;
    engine::Handle<ButtonTextIcon> buyButton;
    std::array<engine::Handle<engine::RectTransform>, 3> columns;
    engine::Handle<engine::RectTransform> salePanel;
    engine::Handle<AbstractWindow> parentWindow;
    std::shared_ptr<UserOffer> userOffer;
    UserOffer::BankItemPtr bankItem;
    int index = 0;

    // Adds the row to a fresh copy of its template and finds its fields.
    static void Attach(engine::GameObject& root);
    // Items 0 and 1 in the middle, then left and right by turns.
    static Column ColumnFor(std::size_t itemIndex);
    // The catalogue's coins and crystals.
    static bool NeedScale(const ItemCount& item);

    virtual float scaleMoneyHeight() const { return 150; }
    virtual void Fill(
        std::shared_ptr<UserOffer> offer, UserOffer::BankItemPtr position, int key, AbstractWindow* parent);
    virtual void DrawButton();
    virtual void CreateItems();
    virtual void DrawSale();
    virtual void ProcessItemImage(const ItemCount& item, engine::RectTransform& imageRect);

    void CreateItem(const ItemCount& itemCount, engine::RectTransform& column);
    void LoadIcon(engine::Image* image, const ItemCount& itemCount) const;
    std::optional<std::string> GetSale() const;
    bool GetWasBuy() const;
    void OnBuyClick(const UserOffer::BankItemPtr& position);
    void ShowWasBoughtHint();

    // Buys for any window that holds a position: the window's action is
    // reported, the purchase starts and the window closes at once.
    static void BuyAndClose(UserOffer* offer, const UserOffer::BankItemPtr& position, AbstractWindow* window);

protected:
    void Bind();
    // The sale text followed by `suffix`, or the badge destroyed without a sale.
    void ShowSale(const std::string& suffix);
    // Widens the image past each side of its anchors and sets its height.
    static void Widen(engine::RectTransform& imageRect, float height);
};
