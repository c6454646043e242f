/*
 * Stores the post's fields and renders them as text; ToString leaves ExtraParams out, so the text
 * alone does not show the whole post.
 */
#include "Platform/Adapter/Actions/FBViralGraph.h"

#include <utility>

FBViralGraph::FBViralGraph(std::string action, std::string obj, std::int32_t id,
    std::optional<engine::json::Value> extraParams, std::string message)
    : Action(std::move(action))
    , ExtraParams(std::move(extraParams))
    , Id(id)
    , Mess(std::move(message))
    , Obj(std::move(obj))
{
}

std::string FBViralGraph::ToString() const
{
    return "id=" + std::to_string(Id) + "; action=" + Action + "; obj=" + Obj + "; userMessage=" + Mess;
}
