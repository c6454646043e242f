#pragma once
// The player's support desk. No support address is known yet, so the desk is
// never available and nothing is polled.

struct ServerSupport;

class UserSupport {
public:
    virtual ~UserSupport() = default;

    virtual bool IsSupportAvailable() const { return false; }
    // The desk's settings from an answer.
    virtual void Update(const ServerSupport&) {}
    // Starts polling the support answer.
    virtual void StartSupportAnswerRequest() {}
};
