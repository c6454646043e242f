#pragma once

namespace engine {

// The value of a stream or promise that carries no data.
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace engine
