#pragma once
// The advert SDK's consent flow as the game starts it after loading, and its
// privacy-options form that the settings open. This build has no advert SDK,
// so there is no form to show: gathering consent ends at once and the form
// is only logged. The SDK's adapter replaces the bodies.

#include "engine/core/Log.h"
#include "engine/core/Promise.h"

class ConsentController {
public:
    virtual ~ConsentController() = default;

    // Resolved once the player has answered the form, or when none is needed.
    virtual engine::Promise<void> GatherConsent() { return engine::Promise<void>::Resolved(); }
    // Lets the player review the advert choices made in the consent form.
    virtual void ShowPrivacyOptionsForm()
    {
        engine::Log::Write(engine::LogLevel::Info,
            "[GoogleMobileAdsConsentController] Privacy options form: not available without an advert SDK");
    }
};
