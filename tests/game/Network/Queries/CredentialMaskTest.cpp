/*
 * Checks that CredentialMask::Mask puts *** in place of the values of certain keys and leaves all
 * other characters as they were. Each row pairs an input with its exact output and runs through
 * one parameterized test, so covering another rule takes only another row.
 */
#include "Network/Queries/CredentialMask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MaskCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* Name;
    const char* Text;
    const char* Masked;
};

class CredentialMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CredentialMaskTest, ReplacesCredentialValuesOnly)
{
    EXPECT_EQ(CredentialMask::Mask(GetParam().Text), GetParam().Masked);
}

// Keys match by whole name, so auth_keys and xcode stay. A text value ends at its first unescaped
// quote; if the line breaks off earlier, the rest is masked and no closing quote is added. A
// number becomes *** without quotes, so the result need not parse as JSON. An object under a
// masked key is kept. JSON held inside text is masked at each depth with its escaping intact:
// \"t\" becomes \"***\".
INSTANTIATE_TEST_SUITE_P(Texts, CredentialMaskTest,
    ::testing::Values(
        MaskCase{"Text", R"({"uid":"u1","auth_key":"k1"})", R"({"uid":"u1","auth_key":"***"})"},
        MaskCase{"EveryKey",
            R"({"mauth_key":"a","fl_auth_key":"b","akey":"c","auth_token":"d","oauth_token":"e","code":"f","gpg_id":"g","nuid":"h","pkey":"i","skey":"j","sign":"k","purchase_token":"l","Payload":"m","signature":"n","purchaseToken":"o"})",
            R"({"mauth_key":"***","fl_auth_key":"***","akey":"***","auth_token":"***","oauth_token":"***","code":"***","gpg_id":"***","nuid":"***","pkey":"***","skey":"***","sign":"***","purchase_token":"***","Payload":"***","signature":"***","purchaseToken":"***"})"},
        MaskCase{"Nested", R"({"requests":[{"action":"x","akey":"z"}],"users":{"u":{"auth_key":"q"}}})",
            R"({"requests":[{"action":"x","akey":"***"}],"users":{"u":{"auth_key":"***"}}})"},
        MaskCase{"Number", R"({"code":123456,"n":1})", R"({"code":***,"n":1})"},
        MaskCase{"EscapedQuoteInValue", R"({"auth_key":"a\"b","x":"y"})", R"({"auth_key":"***","x":"y"})"},
        MaskCase{"SpacesAroundColon", R"({"auth_key" : "k"})", R"({"auth_key" : "***"})"},
        MaskCase{"KeyNameAsValueIsKept", R"({"action":"auth_key","sign":"s"})", R"({"action":"auth_key","sign":"***"})"},
        MaskCase{"SimilarKeysAreKept", R"({"auth_keys":"a","xcode":"b"})", R"({"auth_keys":"a","xcode":"b"})"},
        MaskCase{"ObjectValueIsKept", R"({"code":{"a":1}})", R"({"code":{"a":1}})"},
        MaskCase{"Truncated", R"({"auth_key":"abc)", R"({"auth_key":"***")"},
        MaskCase{"TruncatedAfterKey", R"({"auth_key":)", R"({"auth_key":)"},
        MaskCase{"NotJson", "plain text", "plain text"},
        MaskCase{"Receipt", R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{\"json\":\"x\"}"})",
            R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"***"})"},
        MaskCase{"JsonInsideText",
            R"({"pos":1,"data":"{\"orderId\":\"o\",\"purchaseToken\":\"t\"}","sign":"k","list":"[{\"code\":2}]"})",
            R"({"pos":1,"data":"{\"orderId\":\"o\",\"purchaseToken\":\"***\"}","sign":"***","list":"[{\"code\":***}]"})"},
        MaskCase{"TextInsideTextInsideText", R"({"a":"{\"b\":\"{\\\"skey\\\":\\\"s\\\"}\"}"})",
            R"({"a":"{\"b\":\"{\\\"skey\\\":\\\"***\\\"}\"}"})"},
        MaskCase{"TextLikeJsonIsKept", R"({"data":"{not json","note":"[1, 2]"})", R"({"data":"{not json","note":"[1, 2]"})"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
