#include "Utils/Amf/CMixArray.h"

#include "Utils/Amf/CNameObjDict.h"

namespace {

template <typename T>
std::shared_ptr<T> Holding(const AmfValue& value)
{
    auto* held = std::get_if<std::shared_ptr<T>>(&value);
    return held != nullptr ? *held : nullptr;
}

} // namespace

std::int32_t CMixArray::Int(std::size_t index) const
{
    return (*this)[index].ToInt32();
}

std::shared_ptr<CNameObjDict> CMixArray::Obj(std::size_t index) const
{
    return Holding<CNameObjDict>((*this)[index]);
}

std::shared_ptr<CMixArray> CMixArray::Ary(std::size_t index) const
{
    return Holding<CMixArray>((*this)[index]);
}

std::string CMixArray::ToString() const
{
    return "CMixArray[" + std::to_string(FixedLength()) + "+" + std::to_string(Dynamic.size()) + "]";
}
