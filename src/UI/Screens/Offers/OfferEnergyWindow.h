#pragma once
// The energy offer's window: its packs, each sold for real money or for
// crystals. A money pack closes the window at once while the purchase goes
// on; a crystal pack needs the crystals on hand (else the crystal bank opens
// and the window stays), then shows what the server dropped and closes.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class UserBankItem;
class UserOfferEnergy;
class WindowsController;

class OfferEnergyWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* PATH = "map_anim/";
    static constexpr const char* ITEM_PREFAB = "Windows/OfferEnergyWindowItem";

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> timerTMP;
    engine::Handle<engine::RectTransform> itemsPanel;
    std::optional<engine::Template> itemPrefab;
    engine::Handle<engine::RectTransform> AnimContainer;
    engine::Handle<engine::RectTransform> energyAnimationPanel;
    std::shared_ptr<UserOfferEnergy> userOffer;

    static OfferEnergyWindow* Of(
        std::shared_ptr<UserOfferEnergy> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferEnergyWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferEnergy> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferEnergy> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    void FillBankPositions();
    void OnRealBuy(const std::shared_ptr<const UserBankItem>& bankItem);
    void OnMoney2Buy(int price, const std::vector<ItemCount>& items);

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
