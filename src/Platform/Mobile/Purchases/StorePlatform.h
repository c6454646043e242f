#pragma once
// The store a build sells through, which decides the receipt data the server gets.

enum class StorePlatform {
    // Google Play.
    Android,
    // The Apple App Store.
    IOS,
    // The desktop store build, 32-bit and 64-bit.
    WindowsStore,
    // The desktop store build for ARM, which sends no receipt data.
    WindowsStoreArm,
    // The editor on a desktop: products are fakes priced from their tier.
    WindowsEditor,
    Other,
};
