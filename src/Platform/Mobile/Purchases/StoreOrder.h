#pragma once
// An order as the purchasing service reports it: its cart (the first item
// names the product) and, once the store has it, its transaction, receipt and
// purchased products with their subscription state.

#include <optional>
#include <string>
#include <vector>

// The store answers some questions with "unsupported".
enum class StoreAnswer { False, True, Unsupported };

struct SubscriptionInfo {
    StoreAnswer IsSubscribed = StoreAnswer::Unsupported;
    StoreAnswer IsExpired = StoreAnswer::Unsupported;
    StoreAnswer IsCancelled = StoreAnswer::Unsupported;
    StoreAnswer IsFreeTrial = StoreAnswer::Unsupported;
    StoreAnswer IsAutoRenewing = StoreAnswer::Unsupported;
    std::string PurchaseDate;
    std::string ExpireDate;
};

struct PurchasedProductInfo {
    std::string ProductId;
    std::optional<SubscriptionInfo> Subscription;
};

struct StoreOrderInfo {
    std::string TransactionID;
    std::string Receipt;
    std::vector<PurchasedProductInfo> PurchasedProducts;
};

struct StoreOrder {
    enum class Kind { Pending, Confirmed, Failed, Deferred };

    // Product ids; the first names the order's product.
    std::vector<std::string> Cart;
    std::optional<StoreOrderInfo> Info;
    Kind OrderKind = Kind::Pending;
    // Set for a failed order.
    std::string FailureReason;
    std::string FailureDetails;

    std::string TransactionID() const { return Info ? Info->TransactionID : std::string(); }
    static const char* KindName(Kind kind)
    {
        switch (kind) {
        case Kind::Confirmed:
            return "Confirmed";
        case Kind::Failed:
            return "Failed";
        case Kind::Deferred:
            return "Deferred";
        case Kind::Pending:
            break;
        }
        return "Pending";
    }
};
