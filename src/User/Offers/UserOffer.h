#pragma once
// A timed offer of the player, made from its entry of "action" or
// "story_actions". As icon data it shows in the right panel with the default
// icon template until its time is up or it is removed.

#include "User/Offers/IOfferIconTimerData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class UserBankItem;

class UserOffer : public IOfferIconTimerData, public std::enable_shared_from_this<UserOffer> {
public:
    static constexpr std::string_view DEFAULT_ICON_TEMPLATE = "Offers/hud_new_offer_icon_common";

    UserOffer(int id, std::string_view type, bool isStoryOffer);

    const int Id;
    const std::string Type;
    std::string IconId;
    std::string TranslKey;
    // End of the offer, server time; none for an offer without an end.
    std::optional<std::int64_t> TimeEnd;
    bool Removed() const { return _removed; }
    bool IsStoryOffer() const { return _isStoryOffer; }

    // Applies the offer's record.
    virtual void Update(const nlohmann::ordered_json& data);
    // Announces a new offer to the HUD's offers controller.
    void OnCreate();
    void SetRemoved() { _removed = true; }
    // Whether a disabled offer leaves the player's list (else it stays, removed).
    virtual bool NeedRemoveOnEnd() const { return true; }
    virtual std::string ClassName() const { return "UserOffer"; }
    virtual std::string IconTemplate() const { return std::string(DEFAULT_ICON_TEMPLATE); }
    // Opens the offer's own window flow; the base has none and resolves at once.
    virtual engine::Promise<void> TryToShowWindow();
    // "img/offers/offer_icon_" and the icon id, or the offer id without one.
    std::string GetOfferIconPath() const;
    // Where the offer's own pictures lie: "img/offers/content/", its type and "/".
    std::string ContentPath() const { return "img/offers/content/" + Type + "/"; }

    std::string TimeLeftString() const override;
    std::int64_t TimeLeft() const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    std::vector<OffersPanelType> PanelTypes() const override { return {MainPanelType()}; }
    int SortIndex() const override { return 1; }
    bool IsAvailable() const override { return TimeLeft() >= 1 && !_removed; }
    bool NeedShowIcon() const override { return IsAvailable(); }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    engine::Promise<OfferIcon*> GetIcon() override;
    void OnAdd() override;
    void OnRemove() override {}
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    bool HideFromPanel() const override { return false; }
    bool IsGroup() const override { return false; }
    std::string ToString() const override;

    // The bank positions the offer sells.
    std::vector<std::shared_ptr<const UserBankItem>> BankItems;
    // Resolved the first time a panel takes the offer's icon.
    engine::Promise<void> AddPromise;

private:
    const bool _isStoryOffer;
    bool _removed = false;
};
