// The device's list of purchases started and the bank positions they were for,
// and the server data a store purchase is sent with, per store.

#include "game/Platform/Mobile/Purchases/StoreFixture.h"

#include "Game.h"
#include "Platform/Mobile/Purchases/PurchaseHandler.h"
#include "Platform/Mobile/Purchases/PurchaseReceipt.h"
#include "Platform/Mobile/Purchases/StoreIAPExt.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Platform and session key are static, so the tests that change them would otherwise pass their
// store on to later tests.
class PurchaseHandlerTest : public test::StoreFixture {
protected:
    ~PurchaseHandlerTest() override
    {
        StoreIAP::Platform = StorePlatform::Android;
        Game::SessionKey.reset();
    }

    std::shared_ptr<PurchaseHandler> Handler = std::make_shared<PurchaseHandler>();
};

TEST_F(PurchaseHandlerTest, ThePositionComesFromTheLastRecordThatNamesOne)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, int>> Records;
        int Reverse;
        int Forward;
    };
    // Reverse searches from the newest record and Forward from the oldest: after 101 and then 105
    // they give 105 and 101. A record with position 0 names none and is skipped, so 101 followed
    // by 0 still gives 101. With nothing found, both give 0.
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"two purchases in a row", {{"ga_101", 101}, {"ga_101", 105}}, 105, 101},
        {"a record without a position", {{"ga_101", 101}, {"ga_101", 0}}, 101, 101},
        {"another product's", {{"ga_102", 102}}, 0, 0},
    };
    for (const Case& c : cases) {
        // The list is kept in the device settings, so the records of the case before must be
        // cleared.
        Handler->Save({});
        for (const auto& [product, position] : c.Records) {
            Handler->SaveOriginalBankId(product, position);
        }
        EXPECT_EQ(Handler->GetOriginalBankIdByProductIdReverse("ga_101"), c.Reverse) << c.Name;
        EXPECT_EQ(Handler->GetOriginalBankIdByProductId("ga_101"), c.Forward) << c.Name;
    }
}

TEST_F(PurchaseHandlerTest, OneAnswerRemovesEveryRecordOfTheProduct)
{
    Handler->SaveOriginalBankId("ga_101", 101);
    Handler->SaveOriginalBankId("ga_102", 102);
    Handler->SaveOriginalBankId("ga_101", 105);
    _server.Push({200, "{}"});
    _server.Push({200, "{}"});
    bool succeeded = false;

    // The position is not passed in; the handler looks it up from its records by product, which is
    // why 105, the later one, is sent.
    Handler->PurchaseSuccessful("ga_101", "s", "d", "{}", "T9", "", [&succeeded] { succeeded = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return succeeded; }, "the answer"));

    ASSERT_EQ(Payments().size(), 1U);
    EXPECT_EQ(Payments()[0]["pos"], 105);
    // One answer drops both ga_101 records, 101 included, although only 105 was sent. The Pos
    // field of a record holds the product id.
    const std::vector<PayData> left = Handler->Load();
    ASSERT_EQ(left.size(), 1U);
    EXPECT_EQ(left[0].Pos, "ga_102");
}

TEST_F(PurchaseHandlerTest, AStoredListThatDoesNotReadIsAnEmptyList)
{
    engine::Settings::Instance().SetString(PurchaseHandler::PAYMENTS_PREF, "{not a list");

    EXPECT_TRUE(Handler->Load().empty());
    // Saving after the unreadable value must replace it, or the device could not record a purchase
    // again.
    Handler->SaveOriginalBankId("ga_101", 101);
    EXPECT_EQ(Handler->GetOriginalBankIdByProductIdReverse("ga_101"), 101);
}

// A Google Play receipt as the purchasing service gives it, with that payload.
std::string Receipt(const std::string& payload)
{
    // The payload is a string inside the receipt, not a nested object. For Google Play that string
    // is JSON text again, with the signed data as a further string in it, so it is parsed layer by
    // layer.
    engine::json::Value receipt = {{"Store", "GooglePlay"}, {"TransactionID", "R1"}, {"Payload", payload}};
    return receipt.dump();
}

TEST_F(PurchaseHandlerTest, EachStoreSendsItsOwnPartOfTheReceipt)
{
    const std::string signedPayload = R"({"json":"{\"orderId\":\"R1\"}","signature":"SIG"})";
    // The hash covers the session key, u42, the transaction id and the salt, joined without
    // separators. A missing session key adds nothing, so the text starts with u42T1 rather than
    // 77u42T1.
    const std::string windowsHash = Utils::Hash("u42T1" + StoreIAP::WindowsStoreSalt());
    struct Case {
        const char* Name;
        StorePlatform Platform;
        std::string Payload;
        std::optional<int> SessionKey;
        bool Sent;
        std::optional<std::string> Signature;
        std::optional<std::string> Data;
    };
    // An empty optional means the field is not set, which differs from an empty string: a Google
    // Play payload without a signature is still sent, with "" as its signature. The ARM store is
    // sent with neither field, and a Google Play payload that does not parse is not sent.
    const Case cases[] = {
        {"Google Play", StorePlatform::Android, signedPayload, {}, true, "SIG", R"({"orderId":"R1"})"},
        {"Google Play without a signature", StorePlatform::Android, R"({"json":"x"})", {}, true, "", "x"},
        {"Google Play, not its payload", StorePlatform::Android, "not json", {}, false, {}, {}},
        {"App Store", StorePlatform::IOS, "apple", {}, true, {}, "apple"},
        {"Windows store without a session key", StorePlatform::WindowsStore, "win", {}, true, windowsHash, "win"},
        {"Windows store", StorePlatform::WindowsStore, "win", 77, true, Utils::Hash("77u42T1" + StoreIAP::WindowsStoreSalt()), "win"},
        {"editor", StorePlatform::WindowsEditor, "ed", {}, true, {}, "ed"},
        {"Windows store for ARM", StorePlatform::WindowsStoreArm, "arm", {}, true, {}, {}},
    };
    auto product = std::make_shared<StoreProduct>();
    product->Definition = {"ga_101", ProductType::Consumable};
    for (const Case& c : cases) {
        StoreIAP::Platform = c.Platform;
        Game::SessionKey = c.SessionKey;
        StoreIAP::ServerPurchaseData data;
        const bool sent = StoreIAP::TryBuildServerPurchaseData(
            product, StoreIAPExt::DeserializePurchaseReceipt(Receipt(c.Payload), "ga_101", "T1"), "T1", data);
        EXPECT_EQ(sent, c.Sent) << c.Name;
        EXPECT_EQ(data.signature, c.Signature) << c.Name;
        EXPECT_EQ(data.data, c.Data) << c.Name;
        // The receipt itself says R1, so this shows that the id passed in wins. It is filled even
        // when the build reports false.
        EXPECT_EQ(data.transactionID, "T1") << c.Name;
    }
}

// Reading a receipt logs it, as the support needs to see which store and
// transaction it was, but its payload, signature and token stay out of the log.
TEST_F(PurchaseHandlerTest, AReceiptIsLoggedWithoutItsSecrets)
{
    // Both hidden values contain the word "secret", so one search per line finds either of them.
    const engine::json::Value purchase = {{"orderId", "R1"}, {"purchaseToken", "token-secret"}};
    const engine::json::Value payload = {{"json", purchase.dump()}, {"signature", "signature-secret"}};
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::optional<PurchaseReceipt> receipt =
        StoreIAPExt::DeserializePurchaseReceipt(Receipt(payload.dump()), "ga_101", "T1");
    // Reading the Google Play part happens while the sink is still attached, so what it logs is
    // checked too.
    const std::optional<GooglePlayReceiptData> data = receipt ? receipt->GetGooglePlayReceiptData() : std::nullopt;
    // The sink writes into a local vector by reference, so it has to be removed before that vector
    // goes out of scope.
    engine::Log::RemoveSink(sink);

    ASSERT_TRUE(data);
    EXPECT_EQ(data->Signature, "signature-secret") << "masked in the log only";
    // Without this minimum the loop below would pass on an empty log.
    ASSERT_GE(lines.size(), 2U);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    EXPECT_NE(lines[0].find(R"("TransactionID":"R1")"), std::string::npos) << lines[0];
}

TEST_F(PurchaseHandlerTest, AReceiptThatIsEmptyOrNotAReceiptIsNotSent)
{
    // The second text is valid JSON but a list, so parsing alone is not enough for a receipt.
    for (const char* raw : {"", "[1, 2]", "{broken"}) {
        EXPECT_FALSE(StoreIAPExt::DeserializePurchaseReceipt(std::string(raw), "ga_101", "T1")) << raw;
    }
    StoreIAP::ServerPurchaseData data;
    // With neither product nor receipt the build stops before it fills in anything, the
    // transaction id included.
    EXPECT_FALSE(StoreIAP::TryBuildServerPurchaseData(nullptr, std::nullopt, std::nullopt, data));
    EXPECT_EQ(data.transactionID, std::nullopt);
    EXPECT_FALSE(StoreIAPExt::GetPurchaseReceipt(std::shared_ptr<StoreOrder>()));
}

} // namespace
