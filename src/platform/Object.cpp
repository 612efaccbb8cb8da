#include "platform/Object.h"

namespace Platform {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}

std::vector<std::uint32_t>& ObjectTable::FreeList() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        // Room for every slot to come free, so an object destroyed during play never grows
        // the list (it grows here, where making the object allocates anyway).
        if (free.capacity() < slots.capacity()) free.reserve(slots.capacity());
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    ++slots[id.index].generation;
    FreeList().push_back(id.index);
}

Object* ObjectTable::Resolve(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

std::size_t ObjectTable::LiveCount() { return Slots().size() - 1 - FreeList().size(); }

}  // namespace Platform
