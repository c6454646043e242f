#include "Utils/Amf/CNameObjDict.h"

#include "Utils/Amf/CMixArray.h"

namespace {

template <typename T>
std::shared_ptr<T> Holding(const CNameObjDict& object, const std::string& key)
{
    auto found = object.find(key);
    if (found == object.end()) {
        return nullptr;
    }
    auto* held = std::get_if<std::shared_ptr<T>>(&found->second);
    return held != nullptr ? *held : nullptr;
}

} // namespace

std::string CNameObjDict::Str(const std::string& key) const
{
    return at(key).ToText();
}

std::int32_t CNameObjDict::Int(const std::string& key) const
{
    const AmfValue& value = at(key);
    if (const auto* integer = std::get_if<std::uint32_t>(&value)) {
        constexpr std::uint32_t signBit = 1u << 28;
        constexpr std::uint32_t extension = 0xE0000000u;
        return static_cast<std::int32_t>(*integer >= signBit ? *integer | extension : *integer);
    }
    return value.ToInt32();
}

std::shared_ptr<CNameObjDict> CNameObjDict::Obj(const std::string& key) const
{
    return Holding<CNameObjDict>(*this, key);
}

std::shared_ptr<CMixArray> CNameObjDict::Ary(const std::string& key) const
{
    return Holding<CMixArray>(*this, key);
}

std::string CNameObjDict::ToString() const
{
    return "CNameObjDict[" + std::to_string(size()) + "]";
}
