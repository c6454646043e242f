/*
 * Carries the offer from its first look to its purchase. Records fill in the window type, the
 * position and the running time; OnFirstOpen then moves Step from 0 to 1 and fixes the end time
 * locally before the server is told. A completed purchase marks the offer removed without waiting
 * for another record. Both changes ask the HUD to check its icons again.
 */
#include "User/Offers/UserOfferAchiev.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferAchiev.h"
#include "Static/Bank/UserBank.h"
#include "UI/Screens/Offers/OfferAchievExtencionWindow.h"
#include "User/Offers/OfferBankPositions.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace {

void RefreshHudOfferIcons()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UpdateOfferIcons());
    }
}

} // namespace

std::string UserOfferAchiev::GetFilePath(const std::string& fileName) const
{
    return ContentPath() + _offerWindowType + "/" + fileName;
}

void UserOfferAchiev::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferAchiev>(data);
    // WindowType is a plain value that cannot say it was absent, so the key itself is checked;
    // otherwise a record without it would overwrite the known type. The "sale" text below follows
    // the same rule.
    if (data.contains("win_type")) {
        _offerWindowType = record.WindowType;
    }
    _duration = record.Duration.value_or(_duration);
    Step = record.Step.value_or(Step);
    if (record.BankPos) {
        // The position is looked up when a record names it; while BankItem is null, BuyBankItem
        // does nothing.
        _bankPosId = *record.BankPos;
        BankItem = OfferBankPositions::GetById(_bankPosId);
    }
    if (data.contains("sale")) {
        SaleText = record.SaleText;
    }
    Items = record.Items.value_or(Items);
}

void UserOfferAchiev::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    if (_offerWindowType != EXTENSION_WINDOW) {
        GameLogger::warning("Window for type \"" + _offerWindowType + "\" in UserOfferWindows not implemented.");
        return;
    }
    // The window's first opening starts the offer's clock.
    OfferAchievExtencionWindow::Of(std::static_pointer_cast<UserOfferAchiev>(shared_from_this()));
}

std::string UserOfferAchiev::WindowName() const { return Game::Localize("achiev_" + _offerWindowType + "_title"); }

std::string UserOfferAchiev::WindowDesc() const { return Game::Localize("achiev_" + _offerWindowType + "_desc"); }

void UserOfferAchiev::OnFirstOpen()
{
    // Step guards the clock: reopening the window, or a record that already brought a step other
    // than 0, cannot restart it.
    if (Step != 0) {
        return;
    }
    Step = 1;
    // Opened at 5000 with a duration of 3600, the offer ends at 8600. Step and TimeEnd must both
    // be set before the refresh, since NeedShowIcon tests both.
    TimeEnd = GameTime::Now() + _duration;
    RefreshHudOfferIcons();
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferStepOperation>(Id, false)).Done();
    }
}

void UserOfferAchiev::BuyBankItem(const std::string& referrerPart, Callback onComplete, Callback onError)
{
    UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    // Neither callback runs on this path, unlike the inherited overload, which calls onError.
    if (BankItem == nullptr || bank == nullptr) {
        return;
    }
    bank->SetRef(bankRef() + referrerPart + "_" + std::to_string(Id));
    // The purchase may outlast the offer, so the callback holds it weakly.
    std::weak_ptr<UserOffer> self = weak_from_this();
    bank->Buy(*BankItem,
        [self, onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
            // The caller's callback has run by now and still saw the offer as not removed. Removal
            // comes before the refresh so that the icon check finds the offer unavailable.
            if (std::shared_ptr<UserOffer> offer = self.lock()) {
                offer->SetRemoved();
            }
            RefreshHudOfferIcons();
        },
        std::move(onError));
}
