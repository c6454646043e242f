#pragma once
// The bytes an AMF reader takes its values from. Every read is checked against
// the end of the data and every nested value against a depth limit, so that a
// damaged or hostile file ends in AmfFormatError instead of a read past the end
// or a stack overflow.

#include <cstddef>
#include <cstdint>
#include <span>

class AmfInput {
public:
    // Far beyond any file the game reads, well within the stack of the recursive readers.
    static constexpr int MaxDepth = 128;

    // While alive, the reader is one level deeper.
    class Level {
    public:
        explicit Level(AmfInput& input);
        ~Level() { --_input._depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        AmfInput& _input;
    };

    // The bytes must outlive the input.
    explicit AmfInput(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t ReadByte();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    std::size_t Remaining() const { return _bytes.size() - _position; }
    std::size_t Position() const { return _position; }
    // For a count of values or names about to be read: each takes at least one
    // byte, so a count above the bytes left cannot be genuine.
    void CheckCount(std::uint64_t count) const;

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
    int _depth = 0;
};
