#include "engine/io/WebSocketTransport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace {

std::vector<std::size_t> SizesOf(const engine::WebSocketTransport::WriteBuffers& buffers)
{
    std::vector<std::size_t> sizes;
    for (const auto& buffer : buffers) {
        sizes.push_back(buffer.size());
    }
    return sizes;
}

// The WebSocket layer hands sequences of any length, empty pieces included; a
// read or a write of some bytes takes their first non-empty pieces, so an
// empty prefix can never make it move nothing.
TEST(WebSocketTransportTest, BuffersKeepTheFirstNonEmptyPiecesUpToTheirCapacity)
{
    constexpr std::size_t capacity = engine::WebSocketTransport::WriteBuffers::Capacity;
    std::array<char, 64> bytes{};
    struct Case {
        const char* Name;
        std::vector<std::size_t> Sizes;
        std::vector<std::size_t> Kept;
    };
    std::vector<std::size_t> many(capacity + 4, 1);
    many.insert(many.begin(), 20, 0);
    for (const Case& c : {Case{"mixed", {0, 3, 0, 5}, {3, 5}}, Case{"all empty", {0, 0}, {}},
             Case{"beyond capacity", many, std::vector<std::size_t>(capacity, 1)}}) {
        SCOPED_TRACE(c.Name);
        std::vector<boost::asio::const_buffer> sequence;
        for (std::size_t size : c.Sizes) {
            sequence.emplace_back(bytes.data(), size);
        }
        const engine::WebSocketTransport::WriteBuffers buffers(sequence);
        EXPECT_EQ(SizesOf(buffers), c.Kept);
        if (!c.Kept.empty()) {
            EXPECT_EQ(buffers.begin()->data(), bytes.data()) << "pieces are kept in place, not copied";
        }
    }
}

} // namespace
