// The push channel's frame reader over reads cut at arbitrary places.

#include "Network/Sockets/PushFrameReader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Input for one reader, cut into successive reads, with the bodies expected over all of them
// together and whether a bad length must be reported.
struct ReadCase {
    const char* Name;
    std::vector<std::string> Reads;
    std::vector<std::string> Frames;
    bool BadLength = false;
};

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

struct Outcome {
    std::vector<std::string> Frames;
    bool BadLength = false;
};

// Feeds all reads to the same reader, so state carried from one read to the next is tested too.
// BadLength stays set once a read reports it.
Outcome ReadAll(PushFrameReader& reader, const std::vector<std::string>& reads)
{
    Outcome outcome;
    for (const auto& read : reads) {
        const auto bytes = Bytes(read);
        auto result = reader.Read(bytes);
        for (const auto& frame : result.Frames) {
            outcome.Frames.push_back(Text(frame));
        }
        outcome.BadLength = outcome.BadLength || result.BadLength;
    }
    return outcome;
}

const std::string Utf8Body = "\xD0\xBF\xD1\x80\xD0\xB8"; // three two-byte letters, six bytes

// A length runs from "$" to CR, and the body starts after the next LF: "$3\rxx\r\nabc" gives
// "abc". A bad length drops the rest of its read, so "$1x\r\nabc$1\r\nz" delivers nothing, not
// even "z", while frames completed before it are kept. MaxFrameBytes itself is a valid length and
// one more is not. 2147483648 is one above the largest signed 32-bit number. The last case has no
// CR at all: it must fail by its size instead of waiting for more.
const ReadCase Cases[] = {
    {"one frame", {"$5\r\nhello"}, {"hello"}},
    {"two frames joined in one read", {"$2\r\nab$3\r\ncde"}, {"ab", "cde"}},
    {"body split over two reads", {"$5\r\nhel", "lo"}, {"hello"}},
    {"length split over reads", {"$1", "2\r", "\nhello world!"}, {"hello world!"}},
    {"one byte at a time", {"$", "3", "\r", "\n", "a", "b", "c"}, {"abc"}},
    {"bytes before the first frame are skipped", {"noise\r\n$2\r\nok"}, {"ok"}},
    {"frame marks and line ends inside a body are body", {"$6\r\n$\r\n$1\r"}, {"$\r\n$1\r"}},
    {"empty frame delivers nothing", {"$0\r\n$2\r\nhi"}, {"hi"}},
    {"length counts bytes, not letters", {"$6\r\n" + Utf8Body + "$1\r\nx"}, {Utf8Body, "x"}},
    {"pong is a frame like any other", {"$4\r\npong"}, {"pong"}},
    {"bytes between CR and LF are ignored", {"$3\rxx\r\nabc"}, {"abc"}},
    {"surrounding white space and a plus sign are allowed", {"$ +3 \r\nabc"}, {"abc"}},
    {"truncated frame delivers nothing yet", {"$10\r\nshort"}, {}},
    {"length at the frame limit waits for its bytes",
        {"$" + std::to_string(PushFrameReader::MaxFrameBytes) + "\r\nabc"}, {}},
    {"length beyond the frame limit", {"$" + std::to_string(PushFrameReader::MaxFrameBytes + 1) + "\r\nabc"}, {},
        true},
    {"length that is not a number", {"$1x\r\nabc$1\r\nz"}, {}, true},
    {"frames before a bad length are kept", {"$1\r\na$zz\r\n$1\r\nb"}, {"a"}, true},
    {"negative length", {"$-5\r\nhello"}, {}, true},
    {"length beyond 32 bits", {"$2147483648\r\nabc"}, {}, true},
    {"empty length line", {"$\r\nabc"}, {}, true},
    {"line feed inside the length", {"$1\n2\r\nabc"}, {}, true},
    {"endless length line", {"$" + std::string(PushFrameReader::MaxLengthLineBytes + 1, '1')}, {}, true},
};

class PushFrameReaderCases : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PushFrameReaderCases, DeliversCompleteBodiesInOrder)
{
    PushFrameReader reader;
    const auto outcome = ReadAll(reader, GetParam().Reads);
    EXPECT_EQ(outcome.Frames, GetParam().Frames);
    EXPECT_EQ(outcome.BadLength, GetParam().BadLength);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// "one frame" becomes "one_frame", and two cases must differ in more than punctuation.
INSTANTIATE_TEST_SUITE_P(Reads, PushFrameReaderCases, ::testing::ValuesIn(Cases),
    [](const ::testing::TestParamInfo<ReadCase>& info) {
        std::string name;
        for (const char c : std::string(info.param.Name)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(PushFrameReader, StartsOverAfterBadLength)
{
    PushFrameReader reader;
    EXPECT_TRUE(reader.Read(Bytes("$q\r\n")).BadLength);
    // The same reader goes on without a Reset(): a bad length must leave nothing behind.
    const auto result = reader.Read(Bytes("$2\r\nok"));
    ASSERT_EQ(result.Frames.size(), 1u);
    EXPECT_EQ(Text(result.Frames[0]), "ok");
}

TEST(PushFrameReader, ResetDropsAFrameCutOffByALostLink)
{
    PushFrameReader reader;
    reader.Read(Bytes("$10\r\nhalf"));
    // Without the reset the reader would still want six bytes, and would deliver "half$3\r\nne" as
    // the ten-byte body.
    reader.Reset();
    const auto result = reader.Read(Bytes("$3\r\nnew"));
    ASSERT_EQ(result.Frames.size(), 1u);
    EXPECT_EQ(Text(result.Frames[0]), "new");
}

} // namespace
