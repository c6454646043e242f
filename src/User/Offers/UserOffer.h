#pragma once
// A timed offer of the player: one id of "action" or "story_actions". The
// offer list creates it by its record's type string and feeds it every later
// record of that id; the HUD reads it as icon data and the server's rules
// switch it on. Each kind overrides the virtual operations its look needs.

#include "User/ActionsByRules/IRuleOffer.h"
#include "User/Offers/IOfferIconTimerData.h"

#include "engine/json/OrderedMap.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ItemCount;
class UserBankItem;

class UserOffer : public IOfferIconTimerData, public IRuleOffer, public std::enable_shared_from_this<UserOffer> {
public:
    using Callback = std::function<void()>;
    using BankItemPtr = std::shared_ptr<const UserBankItem>;

    static constexpr std::string_view DEFAULT_ICON_TEMPLATE = "Offers/hud_new_offer_icon_common";

    // Every kind is made from the offer id alone; the rest comes with its records.
    explicit UserOffer(int id);

    const int Id;
    // None until a record names one.
    std::optional<std::string> IconId;
    // The type string of the last record that named one.
    std::string Type;
    // Server time; 0 until a record sets it.
    std::int64_t TimeEnd = 0;
    // Seconds the offer runs once a server rule switches it on.
    std::int64_t ActiveTimeForServerRule = 0;
    // Suffix of the title and description keys; none stands for the id.
    std::optional<std::string> TranslKey;
    // The one position of kinds that sell one.
    BankItemPtr BankItem;
    // The positions of kinds that sell several, by position id.
    engine::json::OrderedMap<int, BankItemPtr> BankItems;
    // Resolved the first time a panel takes the offer's icon.
    engine::Promise<void> PromiseAdd;
    // A server rule has asked for the offer to be shown.
    bool NeedShow = false;

    bool Removed() const override { return _removed; }
    // Story offers are told from ordinary ones by class, never by section.
    virtual bool IsStoryOffer() const { return false; }
    virtual std::string ClassName() const { return "UserOffer"; }

    std::int64_t TimeLeft() const override;
    bool NeedDrawPriceInBankWindow() const { return true; }
    std::shared_ptr<const ItemCount> ItemPrice() const { return nullptr; }
    // "img/offers/content/", the type and "/".
    std::string ContentPath() const { return "img/offers/content/" + Type + "/"; }
    std::string ItemsIconPath() const { return "img/icons/"; }
    // The group's place among the icons, 1 without a group.
    int SortIndex() const final;
    bool HideFromPanel() const final;
    bool IsGroup() const final;
    std::string BankRef() const { return bankRef(); }

    // Whether a disabled offer leaves the player's list (else it stays, removed).
    virtual bool NeedRemoveOnEnd() const { return true; }
    bool NeedShowIcon() const override { return IsAvailable(); }
    bool IsAvailable() const override { return TimeLeft() >= 1 && !_removed; }
    // "img/offers/offer_icon_" and the icon id, or the offer id without one.
    virtual std::string GetOfferIconPath() const;
    virtual std::string PrefabName() const { return std::string(DEFAULT_ICON_TEMPLATE); }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    std::vector<OffersPanelType> PanelTypes() const override { return {MainPanelType()}; }
    engine::Promise<OfferIcon*> GetIcon() override;
    // The icon component T of the template `PrefabName` names, bound to this
    // offer; rejected when there is no such template or it lacks T. Every
    // kind's GetIcon is this with its own T. Defined with the icon templates
    // (OfferIconTemplate.h), which the kinds' sources include, so that this
    // header stays light.
    template <class T>
    engine::Promise<OfferIcon*> GetIcon();
    std::optional<GroupOfferData> Group() const override;
    // The HUD waits for the store's product data before it shows the icon.
    virtual bool WaitForProductLoad() const { return false; }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    // The referrer prefix the bank gets for this offer's purchases.
    virtual std::string bankRef() const { return {}; }
    // Applies one record: only the keys it holds change their fields.
    virtual void Update(const nlohmann::ordered_json& data);
    // Announces a new offer to the HUD's offers controller.
    virtual void OnCreate();
    void OnAdd() override;
    void OnRemove() override {}
    virtual std::string Title() const;
    virtual std::string Desc() const;
    virtual void SetRemoved() { _removed = true; }
    // "completed" once over, else at most two units of the time left.
    std::string TimeLeftString() const override;
    virtual std::string GetFilePath(const std::string& fileName) const { return ContentPath() + fileName; }
    // Buys the position through the bank with this offer's referrer; without
    // a position only `onError` runs.
    virtual void BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError);
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Opens the offer's own window flow; the base has none and resolves at once.
    virtual engine::Promise<void> TryToShowWindow();
    std::string ToString() const override;

    void ActivateByServerRule() override;
    void ActivateByServerRuleNoTime() override;
    std::vector<BankItemPtr> BankItemsToList() const;
    std::string GetBankRefForItem(const UserBankItem& userBankItem) const;

protected:
    // Buys the position through the bank under `ref`; without a position only `onError` runs.
    static void BuyWithRef(const UserBankItem* userBankItem, const std::string& ref, Callback onComplete, Callback onError);

private:
    // The title or description key: the prefix and the text key or the id.
    std::string TextKey(std::string_view prefix) const;

    bool _removed = false;
};
