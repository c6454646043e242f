#pragma once
// Huawei AppGallery's in-app purchase service as its adapter uses it. Answers
// come, on the main thread, through the handlers given; a later handler of one
// kind replaces the earlier.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HuaweiProductInfo {
    // The service's price types.
    static constexpr int CONSUMABLE = 0;
    static constexpr int SUBSCRIPTION = 2;

    std::string ProductId;
    std::string Price;
    int PriceType = CONSUMABLE;
    std::string SubPeriod;
    std::string Currency;
    std::string ProductDesc;
    std::string SubGroupTitle;
};

struct HuaweiProductInfoResult {
    int ReturnCode = 0;
    std::string ErrMsg;
    std::vector<HuaweiProductInfo> Products;
};

struct HuaweiPurchase {
    std::string ProductId;
    std::string OrderId;
    std::string PurchaseToken;
    std::string DataSignature;
};

class IHuaweiPurchaseService {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string&)>;

    virtual ~IHuaweiPurchaseService() = default;

    virtual void SetInitHandlers(Done initialized, Failed failed) = 0;
    virtual void SetBuyHandlers(std::function<void(const HuaweiPurchase&)> succeeded, std::function<void(int code)> failed) = 0;
    virtual void Start() = 0;
    virtual void ObtainProductInfo(const std::vector<std::string>& productIds,
        std::function<void(const std::vector<HuaweiProductInfoResult>&)> success, Failed failure) = 0;
    // What the service has kept of an earlier answer; none for a product it never gave.
    virtual std::optional<HuaweiProductInfo> CachedProductInfo(const std::string& productId) const = 0;
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual void ObtainOwnedPurchases(std::function<void(const std::vector<HuaweiPurchase>&)> answer) = 0;
    virtual void ConsumePurchase(const std::string& purchaseToken) = 0;

    // The name of a pay-status code; empty for a code the service does not name.
    static std::string_view PayStatusName(int code)
    {
        switch (code) {
        case 0:
            return "ORDER_STATE_SUCCESS";
        case -1:
            return "ORDER_STATE_FAILED";
        case 60000:
            return "ORDER_STATE_CANCEL";
        case 60051:
            return "ORDER_PRODUCT_OWNED";
        default:
            return {};
        }
    }
};
