#include "engine/core/ref.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Engine {
namespace {

/// Each living object's id stands in a slot. Slots are reused but never freed, so a stale
/// reference can always read its own.
struct Slots {
    std::mutex mutex;
    std::deque<std::atomic<std::uint64_t>> all;
    std::vector<std::atomic<std::uint64_t>*> unused;
    std::uint64_t lastId = 0;
};

Slots& TheSlots() {
    static auto* slots = new Slots; // Outlives static objects.
    return *slots;
}

} // namespace

Object::Object() {
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    if (slots.unused.empty()) slots.unused.push_back(&slots.all.emplace_back());
    life.slot = slots.unused.back();
    slots.unused.pop_back();
    life.id = ++slots.lastId;
    life.slot->store(life.id, std::memory_order_release);
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!life.IsAlive()) return;
    Slots& slots = TheSlots();
    const std::lock_guard lock(slots.mutex);
    life.slot->store(0, std::memory_order_release);
    slots.unused.push_back(life.slot);
}

} // namespace Engine
