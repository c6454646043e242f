// Arbitrary bytes as the receipt text the purchasing service gives for an
// order, read as the store adapter reads it before sending a purchase, for
// every store the build may sell through. A crash, a read out of bounds or an
// exception is a fault; a receipt that does not read is simply not sent.

#include "Platform/Mobile/Purchases/StoreIAP.h"
#include "Platform/Mobile/Purchases/StoreIAPExt.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

const int QuietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static_cast<void>(QuietLog);
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto order = std::make_shared<StoreOrder>();
    order->Cart = {"ga_101"};
    order->Info = StoreOrderInfo{"T1", text, {}};
    auto product = std::make_shared<StoreProduct>();
    product->Definition = {"ga_101", ProductType::Consumable};
    const std::optional<PurchaseReceipt> receipt = StoreIAPExt::GetPurchaseReceipt(order);
    for (StorePlatform platform : {StorePlatform::Android, StorePlatform::IOS, StorePlatform::WindowsStore,
             StorePlatform::WindowsEditor, StorePlatform::Other}) {
        StoreIAP::Platform = platform;
        StoreIAP::ServerPurchaseData out;
        StoreIAP::TryBuildServerPurchaseData(product, receipt, order->TransactionID(), out);
    }
    StoreIAP::Platform = StorePlatform::Android;
    return 0;
}
