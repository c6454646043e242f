#pragma once
// The choice between the farm on the device and the farm of a newly linked
// account. Least form until the issue that builds the farm-choice window
// replaces it in place: it logs the account's farm and answers through
// Answerer, which keeps the device's farm unless a test answers otherwise.

#include <functional>
#include <string>

struct GetSNUserInfoResponse;

class ChooseFarmWindow {
public:
    struct Answers {
        std::function<void()> TakeAccountFarm;
        std::function<void()> KeepDeviceFarm;
        std::function<void()> Cancel;
    };
    using AnswererType = std::function<void(const GetSNUserInfoResponse& user, const Answers& answers)>;

    static void Of(const GetSNUserInfoResponse& user, Answers answers);

    // Empty keeps the device's farm.
    static inline AnswererType Answerer;
};
