#pragma once
// The device's advertising-id services on a machine that has neither: the
// platform is "other" (no id) unless a test scripts the Android id client or
// the iOS tracking prompt. iOS's advert-network attribution is kept here too.

#include <functional>
#include <optional>
#include <string>

class AdvertisingIdStandIn {
public:
    enum class DevicePlatform { Other, Android, IOS };
    enum class TrackingStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };

    static inline DevicePlatform Platform = DevicePlatform::Other;

    // Android: the id client's answer; none makes the client fail.
    static inline std::optional<std::string> AndroidId;
    static std::string GetAndroidAdvertisingId();

    // iOS: the tracking status, the identifier the system gives (empty before
    // consent) and the player's answer to the prompt.
    static inline TrackingStatus Status = TrackingStatus::NOT_DETERMINED;
    static inline std::string Identifier;
    static inline TrackingStatus PromptAnswer = TrackingStatus::DENIED;
    static inline std::string IdentifierAfterConsent;
    static inline int PromptsShown = 0;
    // iOS: the app registered for the store's advert-network attribution, and its conversion value.
    static inline bool AdNetworkRegistered = false;
    static inline int ConversionValue = 0;
    // Shows the prompt; the answer comes at once.
    static void RequestTracking(const std::function<void(TrackingStatus)>& onAnswer);

    static void Reset();
};
