#pragma once
// A product of the bank as the store knows it, as the bank's windows show it.

#include <string>

class IStoreProduct {
public:
    virtual ~IStoreProduct() = default;

    // The store's localised price text, ready to show.
    virtual std::string Price() const = 0;
    // A subscription with a free trial.
    virtual bool HasTrial() const = 0;
    // ISO 4217 code.
    virtual std::string Currency() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Title() const = 0;
};
