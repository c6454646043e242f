#include "engine/json/Problem.h"

namespace engine::json {

std::string Problem::ToString() const
{
    return (Path.empty() ? std::string("(root)") : Path) + ": " + Message;
}

} // namespace engine::json
