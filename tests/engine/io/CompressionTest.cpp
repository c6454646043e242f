/*
 * Checks gzip compression, decompression and the checksum against known values, round trips,
 * damaged streams and a size limit. GzipDecompress takes the largest output it may produce and
 * returns a status with the bytes, and the bytes are expected to be empty unless the status is Ok.
 * Most cases are parameter tables whose entries carry a name, used both for the test name and for
 * printing. The stream in HelloGzip is the base from which several damaged ones are cut or
 * changed.
 */
#include "engine/io/Compression.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

namespace {

using Outcome = engine::GunzipResult::Outcome;

// "hello" as written by `gzip -n`: another implementation's stream.
const std::string HelloGzip = {'\x1f', '\x8b', '\x08', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x03',
    '\xcb', '\x48', '\xcd', '\xc9', '\xc9', '\x07', '\x00', '\x86', '\xa6', '\x10', '\x36', '\x05', '\x00',
    '\x00', '\x00'};

std::string RandomBytes(std::size_t size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. Random data
    // hardly shrinks, which keeps the compressed side large as well.
    std::mt19937 generator(7);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) {
        byte = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

// Covers zero bytes and values above 127, which code that stops at a terminator or relies on
// signed char would get wrong.
std::string AllByteValues()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Parameters print as their names, so test names stay short whatever the bytes.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.Name;
}

struct CrcCase {
    const char* Name;
    std::string Input;
    std::uint32_t Crc;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw members.
void PrintTo(const CrcCase& crcCase, std::ostream* out)
{
    *out << crcCase.Name;
}

class CompressionCrc : public testing::TestWithParam<CrcCase> {};

TEST_P(CompressionCrc, MatchesTheGzipChecksum)
{
    EXPECT_EQ(engine::Crc32(GetParam().Input), GetParam().Crc);
}

// The zero byte needs an explicit length, as a plain literal would end before it and repeat the
// empty case. Its checksum differs from that of empty input, so zero bytes do count.
INSTANTIATE_TEST_SUITE_P(Vectors, CompressionCrc,
    testing::Values(CrcCase{"Empty", "", 0}, CrcCase{"Digits", "123456789", 0xCBF43926u},
        CrcCase{"Sentence", "The quick brown fox jumps over the lazy dog", 0x414FA339u},
        CrcCase{"ZeroByte", std::string("\0", 1), 0xD202EF8Du}),
    CaseName<CrcCase>);

struct Payload {
    const char* Name;
    std::string Bytes;
};

void PrintTo(const Payload& payload, std::ostream* out)
{
    *out << payload.Name;
}

class CompressionRoundTrip : public testing::TestWithParam<Payload> {};

TEST_P(CompressionRoundTrip, GivesBackTheSameBytes)
{
    const std::string& bytes = GetParam().Bytes;
    const std::string compressed = engine::GzipCompress(bytes);
    ASSERT_GE(compressed.size(), 18u); // header and trailer of one member
    EXPECT_EQ(compressed.substr(0, 3), std::string("\x1f\x8b\x08", 3));
    // The limit is exactly the expected size, so it has to be inclusive. For the empty payload it
    // is 0 and the result must still be Ok.
    const auto result = engine::GzipDecompress(compressed, bytes.size());
    ASSERT_EQ(result.Status, Outcome::Ok);
    EXPECT_EQ(result.Bytes, bytes);
}

// Sizes above the 64 KiB working chunk make both directions loop.
INSTANTIATE_TEST_SUITE_P(Inputs, CompressionRoundTrip,
    testing::Values(Payload{"Empty", ""}, Payload{"Text", "hello"}, Payload{"AllByteValues", AllByteValues()},
        Payload{"Incompressible", RandomBytes(300 * 1024)}, Payload{"Repetitive", std::string(3 * 1024 * 1024, 'a')}),
    CaseName<Payload>);

TEST(Compression, ReadsAStreamOfAnotherWriter)
{
    const auto result = engine::GzipDecompress(HelloGzip, 100);
    ASSERT_EQ(result.Status, Outcome::Ok);
    EXPECT_EQ(result.Bytes, "hello");
}

TEST(Compression, ReadsConcatenatedMembers)
{
    // The gzip format allows members one after another, and their contents are joined: 5 + 6 = 11
    // bytes.
    const auto result = engine::GzipDecompress(HelloGzip + engine::GzipCompress(" world"), 100);
    ASSERT_EQ(result.Status, Outcome::Ok);
    EXPECT_EQ(result.Bytes, "hello world");
}

struct BadStream {
    const char* Name;
    std::string Bytes;
};

void PrintTo(const BadStream& stream, std::ostream* out)
{
    *out << stream.Name;
}

// Works on its own copy, so the shared stream stays intact. Flipping the lowest bit always gives a
// different byte.
std::string WithFlippedByte(std::string bytes, std::size_t index)
{
    bytes[index] = static_cast<char>(bytes[index] ^ 0x01);
    return bytes;
}

class CompressionRejects : public testing::TestWithParam<BadStream> {};

TEST_P(CompressionRejects, CorruptInputAndKeepsNoBytes)
{
    // 1024 is far more than these streams could hold, so none can end as TooLarge and hide the
    // reason under test.
    const auto result = engine::GzipDecompress(GetParam().Bytes, 1024);
    EXPECT_EQ(result.Status, Outcome::Corrupt) << GetParam().Name;
    // A wrong checksum shows only after the content has been decoded, so bytes already produced
    // must be dropped again.
    EXPECT_TRUE(result.Bytes.empty()) << GetParam().Name;
}

// A member ends with four bytes of checksum and four of length. Counting back 8 thus hits the
// first checksum byte and counting back 4 the first length byte, turning the length 5 into 4.
// Trailing bytes that do not form another member are refused too.
INSTANTIATE_TEST_SUITE_P(Streams, CompressionRejects,
    testing::Values(BadStream{"Empty", ""}, BadStream{"NotGzip", "hello, plain text"},
        BadStream{"ZlibWrapperInsteadOfGzip", std::string("\x78\x9c\xcb\x48\xcd\xc9\xc9\x07\x00\x06\x2c\x02\x15", 13)},
        BadStream{"HeaderOnly", HelloGzip.substr(0, 10)},
        BadStream{"LastTrailerByteMissing", HelloGzip.substr(0, HelloGzip.size() - 1)},
        BadStream{"WrongChecksum", WithFlippedByte(HelloGzip, HelloGzip.size() - 8)},
        BadStream{"WrongLength", WithFlippedByte(HelloGzip, HelloGzip.size() - 4)},
        BadStream{"BytesAfterTheMember", HelloGzip + "xyz"}),
    CaseName<BadStream>);

TEST(Compression, CapsTheDecompressedSize)
{
    EXPECT_EQ(engine::GzipDecompress(HelloGzip, 5).Status, Outcome::Ok);
    // One byte too few gives no shortened text but an empty result.
    const auto overCap = engine::GzipDecompress(HelloGzip, 4);
    EXPECT_EQ(overCap.Status, Outcome::TooLarge);
    EXPECT_TRUE(overCap.Bytes.empty());
}

TEST(Compression, StopsAHighlyCompressedStreamAtTheCap)
{
    // 64 MiB of zeros shrink to less than 100 KiB, so the size of the input says nothing about the
    // output; the 1 MiB limit has to be applied to what is produced.
    const std::string bomb = engine::GzipCompress(std::string(64 * 1024 * 1024, '\0'));
    ASSERT_LT(bomb.size(), 100 * 1024u);
    EXPECT_EQ(engine::GzipDecompress(bomb, 1024 * 1024).Status, Outcome::TooLarge);
}

} // namespace
