#pragma once
// The bank pack bonus's window: the reward on turning wheels. Before the
// purchase its button leads to the crystal bank; after it, the button closes
// the window, and every close of a bought offer's window claims the reward.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

class ButtonText;
class ItemWheel;
class UserOfferBankPackBonus;
class WindowsController;

class OfferBankPackBonusWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* BACK_PATH = "background";
    static constexpr const char* PERS_PATH = "summer_barman";
    static constexpr float HINT_APPEAR_DELAY_CONST = 0.3f;

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Image> _background;
    engine::Handle<engine::Image> _pers;
    std::vector<engine::Handle<ItemWheel>> _itemGroups;
    engine::Handle<ButtonText> _bankButton;

    static OfferBankPackBonusWindow* Of(std::shared_ptr<UserOfferBankPackBonus> offer);
    static OfferBankPackBonusWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferBankPackBonus> offer);

    void Init(std::shared_ptr<UserOfferBankPackBonus> offer);
    void SetItems();
    void OnButtonClickToBank();
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void BeforeClose() override;

private:
    std::shared_ptr<UserOfferBankPackBonus> _offerBPB;
    engine::CompositeDisposable _clicks;
};
