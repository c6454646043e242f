#pragma once
// The window of a timed offer that sells one or a few bank positions: title,
// description and countdown, a row per position (or one block for a single
// position), a vendor and, when the first position has a dearer old price, a
// price table the vendor holds. It closes when the offer runs out and at once
// after a buy click. Opened only through its children.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class OfferBuyItems3Table;
class SpineAnimationController;

class OfferBaseWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* PATH = "map_anim/";
    static constexpr const char* TABLE_BONE = "fist_r";
    static constexpr const char* ONE_POS_PREFAB = "Windows/OfferBlueWindowOneBankPos";
    static constexpr const char* MANY_POS_PREFAB = "Windows/OfferBlueWindowBankPos";
    // From this many positions on the window shows no vendor.
    static constexpr std::size_t NO_VENDOR_POSITIONS = 3;

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> descTMP;
    engine::Handle<engine::Text> timerTMP;
    engine::Handle<engine::RectTransform> onePosPanel;
    engine::Handle<engine::RectTransform> manyPosPanel;
    std::optional<engine::Template> onePosPrefab;
    std::optional<engine::Template> manyPosPrefab;
    engine::Handle<OfferBuyItems3Table> Table;
    engine::Handle<engine::RectTransform> AnimContainer;
    std::vector<engine::Handle<SpineAnimationController>> cones;
    std::shared_ptr<UserOffer> userOffer;

    void Init(std::shared_ptr<UserOffer> offer, std::string persAnim, std::string saleAnim, bool needAnim);
    UserOffer* Offer() const override { return userOffer.get(); }
    virtual void FillBankPositions();
    virtual void FillBankPosition();
    virtual void OnTimer();
    virtual void DrawAnims();
    UserOffer::BankItemPtr GetOldPos(int index) const;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    // The row template of this window's positions.
    virtual std::optional<engine::Template> LoadManyPosPrefab() const;
    void CloseWhenOver(std::int64_t timeLeft);
    // The book opening at once, the petard after `delay` seconds unless the window goes first.
    void PlayBookThenPetard(float delay);

    std::string _characterAnim;
    std::string _saleAnim;

private:
    void ShowVendor(const std::string& animation, bool holdsTable);

    engine::Disposable _timer;
    engine::Disposable _petard;
    engine::CompositeDisposable _clicks;
};
