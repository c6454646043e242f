#pragma once
// The offer pass ("op"): a timed track of steps taken strictly one after
// another, each free or sold by a bank position. A taken step leaves the
// track for good and the server tops the track up with further steps.

#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferPassThreshold.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbstractWindow;

class UserOfferPass : public UserOffer {
public:
    static constexpr std::string_view TYPE = "op";
    // The open steps the window waits for before it plays a change.
    static constexpr int NEED_SHOW_THRESHOLDS = 6;

    explicit UserOfferPass(int id) : UserOffer(id) {}

    // The open steps by id; ids give the order of the track.
    std::map<int, std::shared_ptr<UserOfferPassThreshold>> Thresholds;
    // Steps taken since this pass was made; never opened again.
    std::vector<int> CompletedThresholdIds;
    engine::Event<> OnUpdated;

    std::string ClassName() const override { return "UserOfferPass"; }
    void Update(const nlohmann::ordered_json& data) override;
    // The step with the smallest id; none while the track is empty.
    std::shared_ptr<UserOfferPassThreshold> FirstThreshold() const;
    // The step of this id, made without prizes when missing.
    std::shared_ptr<UserOfferPassThreshold> GetThresholdById(int id);
    bool NeedUpdateThreshold(int id) const;
    void ClearThreshold(const UserOfferPassThreshold& threshold);
    // Resolves once the track holds NEED_SHOW_THRESHOLDS open steps.
    engine::Promise<void> WaitForMinThresholdsCount();
    std::string WindowName() const;
    std::string WindowDesc() const;
    // "completed" once over, else the time left as hh:mm:ss, hours unbounded.
    std::string TimeLeftString() const override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    void InvokeUpdated() { OnUpdated.Invoke(); }
};
