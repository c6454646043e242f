#pragma once
// AMF data that cannot be read: it ends early, a count or length is larger than
// what is left, a reference points outside its table, or it nests too deeply.

#include <stdexcept>
#include <string>

class AmfFormatError : public std::runtime_error {
public:
    explicit AmfFormatError(const std::string& what) : std::runtime_error("[AMF] " + what) {}
};
