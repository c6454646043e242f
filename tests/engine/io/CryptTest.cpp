/*
 * Checks the MD5 and SHA-256 hex functions against known digests, running one parameterised test
 * for each row of a table.
 */
#include "engine/io/Crypt.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Input is a std::string because it carries its own length: the "a\0b" row is built with length 3,
// where a C string would end after the first byte.
struct DigestCase {
    const char* Name;
    std::string Input;
    std::string Md5;
    std::string Sha256;
};

// RFC 1321 and FIPS 180-2 vectors, a UTF-8 text beyond ASCII and an embedded
// zero byte (the input is bytes, not a C string).
const DigestCase DigestCases[] = {
    {"Empty", "", "d41d8cd98f00b204e9800998ecf8427e", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Abc", "abc", "900150983cd24fb0d6963f7d28e17f72", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"MessageDigest", "message digest", "f96b697d7cb7938d525a2f31aaf161d0",
        "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
    {"Cyrillic", "\xd0\xbf\xd1\x88\xd0\xb5\xd0\xbd\xd0\xb8\xd1\x86\xd0\xb0", "7fcf4426f73e5bbeb1b7aa2276747127",
        "9b7d69e7dc5c9409bea5797829981b613057ba5ed3a509366759c0a1c841ff5c"},
    {"EmbeddedZero", std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b",
        "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
};

// Google Test finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the row's name.
void PrintTo(const DigestCase& digestCase, std::ostream* out)
{
    *out << digestCase.Name;
}

class CryptDigest : public testing::TestWithParam<DigestCase> {};

TEST_P(CryptDigest, GivesLowercaseHexOfTheBytes)
{
    EXPECT_EQ(engine::Md5Hex(GetParam().Input), GetParam().Md5);
    EXPECT_EQ(engine::Sha256Hex(GetParam().Input), GetParam().Sha256);
}

// The row names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Vectors, CryptDigest, testing::ValuesIn(DigestCases),
    [](const testing::TestParamInfo<DigestCase>& info) { return std::string(info.param.Name); });

} // namespace
