#pragma once
// The player's support desk. No support address is known yet, so the desk is
// never available and nothing is polled.

class UserSupport {
public:
    virtual ~UserSupport() = default;

    virtual bool IsSupportAvailable() const { return false; }
    // Starts polling the support answer.
    virtual void StartSupportAnswerRequest() {}
};
