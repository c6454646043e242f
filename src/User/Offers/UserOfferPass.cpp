/*
 * Keeps the track of open steps and tells listeners when it changes. Update creates or refreshes
 * steps from a server record, and ClearThreshold removes a taken one and remembers its id in
 * CompletedThresholdIds, which Update consults so that a later record cannot bring it back. Both
 * end by raising OnUpdated, which WaitForMinThresholdsCount listens to.
 */
#include "User/Offers/UserOfferPass.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferPass.h"
#include "UI/Screens/Offers/OfferPassWindow.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

void UserOfferPass::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferPass>(data);
    if (record.Tresholds) {
        for (const auto& [id, threshold] : *record.Tresholds) {
            // Checked before GetThresholdById, because that call would create the step again.
            if (NeedUpdateThreshold(id)) {
                GetThresholdById(id)->Update(threshold);
            }
        }
    }
    InvokeUpdated();
}

std::shared_ptr<UserOfferPassThreshold> UserOfferPass::FirstThreshold() const
{
    return Thresholds.empty() ? nullptr : Thresholds.begin()->second;
}

std::shared_ptr<UserOfferPassThreshold> UserOfferPass::GetThresholdById(int id)
{
    // The lookup inserts a null entry for a new id, and the reference lets the new step be stored
    // straight into it.
    auto& threshold = Thresholds[id];
    if (threshold == nullptr) {
        threshold = std::make_shared<UserOfferPassThreshold>(*this, id);
    }
    return threshold;
}

bool UserOfferPass::NeedUpdateThreshold(int id) const
{
    return std::find(CompletedThresholdIds.begin(), CompletedThresholdIds.end(), id) == CompletedThresholdIds.end();
}

void UserOfferPass::ClearThreshold(const UserOfferPassThreshold& threshold)
{
    // Copied first, since the erase may release the last owner of the step passed in. The id is
    // also recorded before listeners hear of the change.
    const int id = threshold.Id;
    if (NeedUpdateThreshold(id)) {
        CompletedThresholdIds.push_back(id);
    }
    Thresholds.erase(id);
    InvokeUpdated();
}

engine::Promise<void> UserOfferPass::WaitForMinThresholdsCount()
{
    engine::Promise<void> promise;
    if (static_cast<int>(Thresholds.size()) >= NEED_SHOW_THRESHOLDS) {
        promise.Resolve();
        return promise;
    }
    // The handler removes itself once the track is long enough.
    auto id = std::make_shared<engine::Event<>::HandlerId>();
    *id = OnUpdated.Add([this, promise, id]() mutable {
        // With five open steps the promise waits, and the update that brings a sixth resolves it.
        // The pending check guards against a second resolve if resolving raises OnUpdated again.
        if (static_cast<int>(Thresholds.size()) >= NEED_SHOW_THRESHOLDS && promise.IsPending()) {
            promise.Resolve();
            OnUpdated.RemoveId(*id);
        }
    });
    return promise;
}

std::string UserOfferPass::WindowName() const { return Utils::Localize("offer_op_title"); }

std::string UserOfferPass::WindowDesc() const { return Utils::Localize("offer_op_desc"); }

std::string UserOfferPass::TimeLeftString() const
{
    const std::int64_t left = TimeLeft();
    return left < 1 ? Utils::Localize("completed") : TextFormatting::GetNumericTime(left, true, true);
}

void UserOfferPass::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    OfferPassWindow::Of(std::static_pointer_cast<UserOfferPass>(shared_from_this()));
}
