/*
 * Keeps a list of shared items for each key and calls them from newest to oldest when that key is
 * sent. Handlers may change the lists in the middle of a send, so removal takes two steps: an item
 * is flagged first, and DropRemoved erases it later. A list left empty goes from the map to a
 * small pool, where the next new key picks it up.
 */
#include "framework/events/notifier.h"

namespace Zandrel::Orvo {
namespace {

constexpr std::size_t kSpareLists = 3;

void CheckKey(std::string_view key) {
    if (key.empty()) throw Engine::ArgumentError("the argument key is missing");
}

} // namespace

std::string Notifier::Args::SenderText() const {
    const auto* text = sender.TryGet<std::string>();
    return text ? *text : "";
}

void Notifier::Watch(std::string_view key, const Handler& handler, bool autoRemove) {
    CheckArguments(key, handler);
    const auto [entry, isNew] = itemsDict.try_emplace(std::string(key));
    List& list = entry->second;
    if (isNew && !listPool.empty()) {
        list = std::move(listPool.back());
        listPool.pop_back();
    }
    for (const auto& item : list) {
        // Compares pointers, so a copy of the handler matches but an equal one does not. A flagged
        // item is about to be erased and cannot be reused.
        if (item->handler.body == handler.body && !item->isRemoved) {
            item->autoRemove = autoRemove;
            return;
        }
    }
    list.push_back(std::make_shared<Item>(Item{handler, autoRemove}));
}

void Notifier::Unwatch(std::string_view key, const Handler& handler) {
    CheckArguments(key, handler);
    const auto entry = itemsDict.find(key);
    if (entry == itemsDict.end()) return;
    for (const auto& item : entry->second) {
        // Compares contents, so a handler built anew from the same owner and method matches.
        if (*item->handler.body == *handler.body) item->isRemoved = true;
    }
    DropRemoved(key);
}

void Notifier::Send(std::string_view key, Engine::Value sender, Engine::Value data) {
    CheckKey(key);
    const auto entry = itemsDict.find(key);
    if (entry == itemsDict.end()) return;
    const Args args{std::string(key), std::move(sender), std::move(data)};
    // Walks a reversed copy, as handlers may change or erase the list itself. The items are
    // shared, so a flag set meanwhile still shows here.
    for (const auto& item : List(entry->second.rbegin(), entry->second.rend())) {
        // An autoRemove item is flagged only after its handler returns; this keeps a handler that
        // sends its own key from being called again.
        const bool isSpent = item->autoRemove && item->callsInProgress > 0;
        if (!item->isRemoved && !isSpent) Call(*item, args);
    }
    // Takes the key from args, as a handler may have destroyed the text behind the parameter.
    DropRemoved(args.key);
}

void Notifier::Purge() {
    for (const auto& [key, list] : std::exchange(itemsDict, {})) {
        for (const auto& item : list) item->isRemoved = true;
    }
}

void Notifier::CheckArguments(std::string_view key, const Handler& handler) {
    CheckKey(key);
    // One whose owner is gone is not missing: its holder may still be tidying up.
    if (*handler.body == Handler::Body{})
        throw Engine::ArgumentError("the argument handler is missing");
}

void Notifier::Call(Item& item, const Args& args) {
    ++item.callsInProgress;
    try {
        item.handler.body->plain();
        item.handler.body->withArgs(args);
    } catch (...) {
        --item.callsInProgress;
        throw;
    }
    --item.callsInProgress;
    if (item.autoRemove) item.isRemoved = true;
}

void Notifier::DropRemoved(std::string_view key) {
    const auto entry = itemsDict.find(key);
    if (entry == itemsDict.end()) return;
    std::erase_if(entry->second, [](const auto& item) {
        return item->isRemoved || !item->handler.body->IsLive();
    });
    if (!entry->second.empty()) return;
    if (listPool.size() < kSpareLists) listPool.push_back(std::move(entry->second));
    itemsDict.erase(entry);
}

} // namespace Zandrel::Orvo
