// Arbitrary bytes as an input script. A crash, a read out of bounds or an
// exception other than the parser's own line-numbered refusal is a fault.

#include "engine/render/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::InputScript::Parse(text);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
