/*
 * Turns a JSON description into constant skeleton data that can be shared, and finds its parts by
 * name. LoadFile reads the text and hands it to Parse, which fills one data object through a
 * reader function for each section. Those functions check names with the same Find methods that
 * callers use later, so an entry is compared with what has been accepted so far. A bad entry costs
 * only itself and what depends on it, not the whole load.
 */
#include "engine/scene/SkeletonData.h"

#include "engine/core/Log.h"
#include "engine/scene/DescriptionReader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

using Json = DescriptionReader::Json;

// Accepts bones in file order, which guarantees that a parent's index is lower than its child's;
// Skeleton's walk up the parents relies on that to end.
void ReadBones(const DescriptionReader& reader, const Json& document, SkeletonData& data)
{
    for (const Json& item : reader.Objects(document, "bones")) {
        SkeletonData::Bone bone{reader.String(item, "name"), -1, {reader.Number(item, "x"), reader.Number(item, "y")}};
        std::string parent = reader.String(item, "parent");
        if (!parent.empty()) {
            // The bone itself is not in the list yet, so one that names itself as parent gets -1
            // here and is left out below.
            bone.Parent = data.FindBone(parent);
        }
        // An index of -1 is fine for a root, whose parent name is empty, but means a failed lookup
        // when a parent was named. Leaving out a bone also leaves out the later bones that name it
        // as parent.
        if (bone.Name.empty() || data.FindBone(bone.Name) >= 0 || (!parent.empty() && bone.Parent < 0)) {
            reader.Warn("bone '" + bone.Name + "' has no name, a taken name or no earlier parent '" + parent + "'; it is left out");
            continue;
        }
        data.Bones.push_back(std::move(bone));
    }
}

void ReadSlots(const DescriptionReader& reader, const Json& document, SkeletonData& data)
{
    for (const Json& item : reader.Objects(document, "slots")) {
        // The bone name is resolved to an index once, here, so the bones must have been read
        // already.
        SkeletonData::Slot slot{reader.String(item, "name"), data.FindBone(reader.String(item, "bone")),
            reader.String(item, "attachment")};
        if (slot.Name.empty() || slot.Bone < 0) {
            reader.Warn("slot '" + slot.Name + "' has no name or an unknown bone; it is left out");
            continue;
        }
        data.Slots.push_back(std::move(slot));
    }
}

void ReadSkins(const DescriptionReader& reader, const Json& document, SkeletonData& data)
{
    for (const Json& item : reader.Objects(document, "skins")) {
        std::string name = reader.String(item, "name");
        // The first skin of a name wins; later ones are dropped, not merged.
        if (name.empty() || data.FindSkin(name) != nullptr) {
            reader.Warn("a skin without a name or with a taken name '" + name + "' is left out");
            continue;
        }
        Skin skin(std::move(name));
        auto attachments = item.find("attachments");
        // A skin without an attachments object is still kept, with no entries, so it can be chosen
        // by name and leaves the slots on the data's attachments.
        if (attachments != item.end() && attachments->is_object()) {
            for (const auto& [slot, attachment] : attachments->items()) {
                // Values that are not strings are skipped without a warning. Slot names are not
                // compared with the data's slots.
                if (attachment.is_string()) {
                    skin.SetAttachment(slot, attachment.get<std::string>());
                }
            }
        }
        data.Skins.push_back(std::move(skin));
    }
}

SkeletonData::Animation ReadAnimation(const DescriptionReader& reader, const Json& item)
{
    SkeletonData::Animation animation{reader.String(item, "name"), reader.Number(item, "duration"), {}};
    // This must come before the events are read: std::clamp below needs an upper bound that is not
    // under 0.
    if (animation.Duration < 0) {
        reader.Warn("animation '" + animation.Name + "' has a negative duration; 0 is used");
        animation.Duration = 0;
    }
    for (const Json& eventItem : reader.Objects(item, "events")) {
        SkeletonData::Event event{reader.String(eventItem, "name"), reader.Number(eventItem, "time"),
            reader.Integer(eventItem, "int"), reader.Number(eventItem, "float"), reader.String(eventItem, "string")};
        // Keeps events inside the animation: with a duration of 1.5, a time of 2 becomes 1.5 and a
        // time of -1 becomes 0.
        event.Time = std::clamp(event.Time, 0.0f, animation.Duration);
        animation.Events.push_back(std::move(event));
    }
    // Sorting follows clamping because clamping can make times equal; the stable sort then keeps
    // such events in file order.
    std::stable_sort(animation.Events.begin(), animation.Events.end(),
        [](const SkeletonData::Event& a, const SkeletonData::Event& b) { return a.Time < b.Time; });
    return animation;
}

void ReadAnimations(const DescriptionReader& reader, const Json& document, SkeletonData& data)
{
    for (const Json& item : reader.Objects(document, "animations")) {
        // The entry is read in full before its name is checked, so one that is left out may have
        // logged a duration warning too.
        SkeletonData::Animation animation = ReadAnimation(reader, item);
        if (animation.Name.empty() || data.FindAnimation(animation.Name) != nullptr) {
            reader.Warn("an animation without a name or with a taken name '" + animation.Name + "' is left out");
            continue;
        }
        data.Animations.push_back(std::move(animation));
    }
}

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view json, const std::string& source)
{
    DescriptionReader reader(source);
    auto document = reader.ParseObject(json);
    if (!document) {
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    // Bones go first because slots look up their bone's index in the finished list; the skins and
    // animations need neither.
    ReadBones(reader, *document, *data);
    ReadSlots(reader, *document, *data);
    ReadSkins(reader, *document, *data);
    ReadAnimations(reader, *document, *data);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::LoadFile(const std::string& path)
{
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Write(LogLevel::Error, "[" + path + "] cannot be read");
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

// The pointer leads into the Animations vector, so it is valid only while this data lives and the
// vector is unchanged.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const
{
    auto found = std::find_if(Animations.begin(), Animations.end(), [name](const Animation& animation) { return animation.Name == name; });
    return found != Animations.end() ? &*found : nullptr;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const
{
    auto found = std::find_if(Skins.begin(), Skins.end(), [name](const Skin& skin) { return skin.Name() == name; });
    return found != Skins.end() ? &*found : nullptr;
}

int SkeletonData::FindBone(std::string_view name) const
{
    auto found = std::find_if(Bones.begin(), Bones.end(), [name](const Bone& bone) { return bone.Name == name; });
    // The distance from the start is the index that Bone::Parent and Slot::Bone store; -1 stands
    // for no match.
    return found != Bones.end() ? static_cast<int>(found - Bones.begin()) : -1;
}

} // namespace engine
