#pragma once
// The greeting of a player back after a long absence, with the return
// reward's items. Taking, or closing in any way, claims the reward and shows
// it in the reward window. A claim that fails or never answers does not hold
// the window: closing it then really closes it.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/OfferRewardWindow/RewardOfferWindowBase.h"
#include "UI/Screens/Offers/IOfferWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine
class Item;
class ItemCountView;
class UserOfferReturnReward;
class WindowsController;

class ReturnRewardWindow : public RewardOfferWindowBase, public IOfferWindow {
public:
    // Resolved once the window has closed.
    static engine::Promise<void> Of(std::shared_ptr<UserOfferReturnReward> userOffer);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserOfferReturnReward> userOffer);

    void Init();
    void FillContent(const UserOfferReturnReward& userOffer);
    void TakeReward();
    void Close() override;
    UserOffer* Offer() const override;

    engine::Handle<engine::RectTransform> content;
    std::optional<engine::Template> itemCountView;

protected:
    void OnAwake() override;

private:
    void OnRewardRefused();
    static void SetupProductionHint(const ItemCountView& row, std::shared_ptr<Item> item);

    // One return-reward window at a time.
    static inline std::shared_ptr<UserOfferReturnReward> _userOffer;
    bool _isRewardTaking = false;
    // The claim failed: closing no longer claims.
    bool _claimRefused = false;
};
