#pragma once
// The offer wall's controller, made on first use. This build has no offer wall,
// so there are never rewards to convert.

#include <memory>

class TapjoyController {
public:
    virtual ~TapjoyController() = default;

    static TapjoyController& Instance();
    // Replaces the one instance; null makes a fresh one on the next use (tests).
    static void SetInstance(std::shared_ptr<TapjoyController> instance);

    // Converts the offer wall's rewards once the game has loaded.
    virtual void CheckConvert() {}

private:
    static inline std::shared_ptr<TapjoyController> _instance;
};
