/*
 * Keeps a list of keys strictly ordered by time and interpolates between neighbours. Both loading
 * and construction go through AddKey, the one place that orders keys and refuses a taken time, and
 * each change to the list ends in SmoothTangents, so Evaluate can rely on sorted, distinct times
 * and ready tangents.
 */
#include "engine/animation/curve.h"

#include "engine/reflect/read.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Reader([](Curve& curve, const Data& data) {
        curve = {};
        for (const Data& item : data.Items()) {
            const auto n = Read<std::vector<float>>(item);
            if (n.size() != 2 && n.size() != 4) item.Fail("a key has two or four numbers");
            const auto key =
                n.size() == 2 ? CurveKey(n[0], n[1]) : CurveKey(n[0], n[1], n[2], n[3]);
            if (curve.AddKey(key) < 0) item.Fail("two keys have the same time");
        }
    });
}

Curve::Curve(const std::vector<CurveKey>& initialKeys) {
    for (const CurveKey& key : initialKeys) AddKey(key);
}

int Curve::AddKey(const CurveKey& key) {
    if (std::isnan(key.time)) return -1;
    const auto place = std::partition_point(
        keys.begin(), keys.end(), [&key](const CurveKey& other) { return other.time < key.time; });
    if (place != keys.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    SmoothTangents();
    return index;
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= std::ssize(keys)) throw RangeError("no such curve key");
    keys.erase(keys.begin() + index);
    SmoothTangents();
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // A time equal to a key's makes that key the left one, so right is strictly later and span
    // stays above zero.
    const auto right = std::partition_point(
        keys.begin(), keys.end(), [time](const CurveKey& key) { return key.time <= time; });
    if (right == keys.begin()) return keys.front().value;
    if (right == keys.end()) return keys.back().value;
    const CurveKey& left = *(right - 1);
    const float span = right->time - left.time;
    // Key tangents are per unit of time but Hermite takes them per whole span: a slope of 3 over a
    // span of 2 goes in as 6.
    return Hermite(left.value, left.outTangent * span, right->value, right->inTangent * span,
                   (time - left.time) / span);
}

void Curve::SmoothTangents() {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].smooth) continue;
        // An end key stands in for its missing neighbour. Between (0, 0) and (4, 8) the slope is
        // 2; a lone key has span 0 and stays flat.
        const CurveKey& before = keys[i > 0 ? i - 1 : i];
        const CurveKey& after = keys[std::min(i + 1, keys.size() - 1)];
        const float span = after.time - before.time;
        keys[i].inTangent = keys[i].outTangent = span > 0 ? (after.value - before.value) / span : 0;
    }
}

} // namespace Engine
