#pragma once
// Offered when the beauty salon's moves run out: moves for crystals (a
// double click), for a watched advert, or for real money. Its result is
// settled once: true by the first purchase that completes, false by a close
// without one. It cannot be closed for its first half second.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

class BeautySaloon;
class BeautySaloonBuyStepItem;
class ShopItemItem;
class UserBankItem;

namespace engine {
class Image;
class Text;
} // namespace engine

class BeautySaloonBuyStepsWindow : public AbstractWindow {
public:
    static constexpr float CAN_CLOSE_DELAY = 0.5f;
    static constexpr int MONEY_ROW = 0;
    static constexpr int ADVERT_ROW = 1;
    static constexpr int REAL_ROW = 2;

    // Over the salon, nothing minimised; false at once when refused.
    static engine::Promise<bool> Of(std::shared_ptr<BeautySaloon> beautySaloon);

    std::string ClassName() const override { return "BeautySaloonBuyStepsWindow"; }

    void Init(std::shared_ptr<BeautySaloon> beautySaloon);
    void OnBuyClick();
    void OnAdClick();
    void OnBuyForRealClick();
    void Close() override;
    engine::Promise<bool> Result() const { return _result; }

    // Set with the layout.
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> description;
    std::vector<BeautySaloonBuyStepItem*> buyStepItems;

protected:
    void OnAwake() override;

private:
    // None when the layout lacks the row.
    BeautySaloonBuyStepItem* Row(int row) const;
    void SetUpRow(int row, bool shown);
    // A hidden row leaves no hole: the rows shown close up about the middle of the list.
    void StackShownRows();
    void OnBought();

    std::shared_ptr<BeautySaloon> _beautySaloon;
    engine::Promise<bool> _result;
    std::shared_ptr<ShopItemItem> _itemByMoney;
    std::shared_ptr<ShopItemItem> _itemByAd;
    std::shared_ptr<UserBankItem> _itemByReal;
    // The rows' places in the layout, first row first.
    std::vector<engine::Vector2> _rowSlots;
};
