#pragma once
// The base of every panel of the bank row: its place in the row, showing and
// hiding inside it, the opening pop, the main-item and price labels, and the
// purchase of its pack.

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class LayoutElement;
} // namespace engine
class AdOptions;
class BankMainItem;
class BankScreen;
class UserAdPoint;
class UserBankPackItem;

class BankPanel : public engine::Component {
public:
    using Pack = std::shared_ptr<::UserBankPackItem>;

    // The main item: the bank position's bought item, else the pack's first item.
    static void SetBankMainItem(BankMainItem* bankMainItem, const ::UserBankPackItem& userBankPackItem);
    // The in-game price with its icon ("buy_for" in the tip window), or the store's price text.
    static void SetBankPrice(BankMainItem* priceMainItem, const ::UserBankPackItem& userBankPackItem, bool tipWindow);
    static void PlaySoundPurchase();
    // Sends the pack's command and shows its dropped items under that header
    // (a YouGotItemsWindow type) once the answer is applied.
    static void TakePack(const ::UserBankPackItem& pack, const AdOptions* adOptions, int header);
    // The setting that counts bank adverts by their point's views instead of a ready advert.
    static bool AdUseMax();
    // The player's advert point of that id; none without it.
    static std::shared_ptr<UserAdPoint> AdPoint(int advertId);

    // The column in the row, and among the general packs (-1 for another pack).
    virtual int TileXPosition() const { return _tileXPosition; }
    virtual int TileGeneralXPosition() const { return _tileGeneralXPosition; }
    virtual const Pack& UserBankPackItem() const { return _pack; }
    virtual void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) = 0;
    virtual void AnimOpen(float delayAnim);
    virtual void OnBuy();
    virtual void DisablePanel();
    virtual void DisablePanelWithFade();
    virtual void EnablePanel();
    virtual void EnablePanelWithFade();

    float PanelWidth = 0;
    bool PanelEnabled = true;
    engine::Handle<BankScreen> Window;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Store(BankScreen& window, Pack pack, int tileXPosition, int tileGeneralXPosition);
    void CloseBank() const;
    // Whether the pack's advert can be shown now; a change against `wasAdvert`
    // is stored there, and becoming ready is reported to the server.
    bool CheckAdvertReadiness(bool& wasAdvert) const;
    // Shows the pack's advert and, once watched, takes the pack under that
    // header and closes the bank; when no advert is ready, says so over `refusedAt`.
    void WatchAdvert(int header, engine::GameObject& refusedAt);

    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<engine::CanvasGroup> canvasGroup;

private:
    Pack _pack;
    int _tileXPosition = 0;
    int _tileGeneralXPosition = -1;
    engine::Sequence _pop;
    engine::Tween _fade;
};
