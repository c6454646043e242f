// Arbitrary bytes through the AMF0 and AMF3 readers. Damaged data must end in
// AmfFormatError; any other exception escaping, a crash or a read out of bounds
// is a fault. Whatever was read is walked whole, so that a value left broken
// by the reader shows up under the sanitizers.

#include "Utils/Amf/AmfFormatError.h"
#include "Utils/Amf/CAmf0Helper.h"
#include "Utils/Amf/CAmf3Helper.h"
#include "Utils/Amf/CMixArray.h"
#include "Utils/Amf/CNameObjDict.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>

namespace {

// An object met again by reference is walked once, so shared values cost no more than the input.
void Walk(const AmfValue& value, std::unordered_set<const CNameObjDict*>& seen)
{
    if (const auto* object = std::get_if<std::shared_ptr<CNameObjDict>>(&value)) {
        if (seen.insert(object->get()).second) {
            for (const auto& [key, member] : **object) {
                Walk(member, seen);
            }
        }
    } else if (const auto* mixed = std::get_if<std::shared_ptr<CMixArray>>(&value)) {
        for (const auto& element : (*mixed)->Fixed) {
            Walk(element, seen);
        }
        for (const auto& [key, member] : (*mixed)->Dynamic) {
            Walk(member, seen);
        }
    } else if (const auto* array = std::get_if<AmfArray>(&value)) {
        for (const auto& element : *array) {
            Walk(element, seen);
        }
    }
}

template <typename Reader>
void ReadAndWalk(std::span<const std::uint8_t> bytes, Reader read)
{
    AmfInput input(bytes);
    try {
        std::unordered_set<const CNameObjDict*> seen;
        Walk(read(input), seen);
    } catch (const AmfFormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);
    ReadAndWalk(bytes, [](AmfInput& input) { return CAmf0Helper::Read(input); });
    ReadAndWalk(bytes, [](AmfInput& input) { return CAmf3Helper::Read(input); });
    return 0;
}
