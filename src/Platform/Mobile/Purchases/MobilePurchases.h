#pragma once
// The store purchases of the mobile build. This build has no store, so there
// are no products to refresh and no post-load steps to run.

class MobilePurchases {
public:
    virtual ~MobilePurchases() = default;

    // Starts the store's initialisation; nothing waits for it.
    virtual void StartInitialize() {}
    // Refreshes the store's products, then runs the store's post-load steps.
    virtual void OnGameLoad() {}
};
