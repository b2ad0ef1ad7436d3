/*
 * Takes the items and edges once, on first run, then filters and orders them by their current
 * positions on each request. Items that join the row later are not seen.
 */
#include "game/common/helpers/sort_list_manager.h"

namespace Vodevez3::Common {

using namespace Engine;

void SortListManager::OnFirstRun() {
    click = GetComponent<IItemRow>();
    seedObjs = click->RowItems();
    const auto window = GetComponent<IRowWindow>();
    left = window->LeftEdge();
    right = window->RightEdge();
}

SortListManager::Objects SortListManager::ListObj() const {
    const auto x = [](const Ref<SceneObject>& object) { return object->Position().x; };
    Objects shown;
    for (const auto& item : seedObjs) {
        if (x(item) > x(right) && x(item) < x(left)) shown.push_back(item);
    }
    for (auto first = shown.begin(); first != shown.end(); ++first) {
        for (auto other = first; other != shown.end(); ++other) {
            // Greater x moves forward, which puts the leftmost first: 1, 3, 2 becomes 3, 1, 2 and
            // then 3, 2, 1.
            if (x(*first) < x(*other)) std::iter_swap(first, other);
        }
    }
    return shown;
}

} // namespace Vodevez3::Common
