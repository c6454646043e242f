#pragma once
// The decor story offer's window: a fixed row of clips, one per tender of the
// offer, each bought at its price, taken for free or bought for real money.
// It closes by itself within a second of the offer's end.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Events/UserEvents.h"
#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class OfferDecorStoryItemClip;
class UserOfferDecorStory;
class UserOfferDecorStoryTender;

class OfferDecorStoryWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* BACK = "back";
    static constexpr const char* PERS = "pers";
    static constexpr const char* BANK_REFERENCE = "island_dec_offer_";
    // The distance between two packs' slots.
    static constexpr float TENDER_STEP = 280;

    // Null when no window opens.
    static OfferDecorStoryWindow* Of(
        UserOfferDecorStory& userOffer, const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(UserOfferDecorStory& userOffer);
    void Close() override;
    UserOffer* Offer() const override;
    std::string ClassName() const override { return "OfferDecorStoryWindow"; }

    void Redraw();
    void OnBuy(const UserOfferDecorStoryTender& tender);

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::Image> PersImage;
    std::vector<engine::Handle<OfferDecorStoryItemClip>> Items;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void FillTenders();
    static void CentreTender(OfferDecorStoryItemClip& clip, std::size_t index, std::size_t shown);
    void OnTimer();
    void OnOfferUpdate(const UserEvents::UserOfferUpdated<UserOfferDecorStory>& e);
    void StopOfferUpdates();

    std::shared_ptr<UserOfferDecorStory> _userOffer;
    engine::Disposable _timer;
};
