#include "framework/startup/execution_order.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"

#include <numeric>

namespace Zandrel::Orvo {

int OrvoExecutionOrderUtil::OrderOf(const std::type_info& objectClass) {
    const Engine::Type* type = Engine::Registry::Find(objectClass);
    const Engine::Value* order = type ? type->attributes.Find(OrvoExecutionOrder) : nullptr;
    return order ? order->As<int>() : kDefaultOrder;
}

std::vector<std::size_t>
OrvoExecutionOrderUtil::Survivors(const std::vector<const std::type_info*>& classes) {
    std::vector<std::size_t> survivors(classes.size());
    std::iota(survivors.begin(), survivors.end(), 0);
    const auto nameAt = [&](std::size_t index) {
        const Engine::Type* type = Engine::Registry::Find(*classes[index]);
        return type ? type->fullName : Engine::DottedName(*classes[index]);
    };
    for (const std::type_info* objectClass : classes) {
        const Engine::Type* type = Engine::Registry::Find(*objectClass);
        if (!type) continue;
        for (const auto& [mark, typeFullName] : type->attributes.list) {
            if (mark != OrvoExecutionRemoveOther) continue;
            const auto other = std::ranges::find(survivors, typeFullName.ToString(), nameAt);
            if (other == survivors.end()) continue;
            Engine::Log::Info("removing:" + typeFullName.ToString());
            survivors.erase(other);
        }
    }
    return survivors;
}

} // namespace Zandrel::Orvo
