/// Orders and filters discovered instances by the marks on their classes.
#pragma once

#include "framework/startup/app_initializer.h"

#include <algorithm>

namespace Zandrel::Orvo {

class OrvoExecutionOrderUtil {
public:
    static constexpr int kDefaultOrder = 1000000;

    static int OrderOf(const std::type_info& objectClass);

    /// Instances of equal order keep their places.
    template <class T>
    static std::vector<std::shared_ptr<T>>
    SortItemsByExecutionOrder(std::vector<std::shared_ptr<T>> items);

    /// Without the instances that the `OrvoExecutionRemoveOther` marks of any of them name.
    template <class T>
    static std::vector<std::shared_ptr<T>>
    RemoveItemsByAttribute(const std::vector<std::shared_ptr<T>>& items) {
        std::vector<const std::type_info*> classes;
        for (const auto& pointer : items) {
            const T& item = *pointer;
            classes.push_back(&typeid(item));
        }
        std::vector<std::shared_ptr<T>> survivors;
        for (const std::size_t index : Survivors(classes)) survivors.push_back(items[index]);
        return survivors;
    }

private:
    static std::vector<std::size_t> Survivors(const std::vector<const std::type_info*>& classes);
};

template <class T>
struct ExecutionOrderComparer {
    static int Compare(const T& x, const T& y) {
        const int first = OrvoExecutionOrderUtil::OrderOf(typeid(x));
        const int second = OrvoExecutionOrderUtil::OrderOf(typeid(y));
        return (first > second) - (first < second);
    }
};

template <class T>
std::vector<std::shared_ptr<T>>
OrvoExecutionOrderUtil::SortItemsByExecutionOrder(std::vector<std::shared_ptr<T>> items) {
    std::ranges::stable_sort(items, [](const auto& x, const auto& y) {
        return ExecutionOrderComparer<T>::Compare(*x, *y) < 0;
    });
    return items;
}

} // namespace Zandrel::Orvo
