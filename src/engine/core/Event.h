#pragma once
// Owned events: each listener belongs to an object and is dropped with it.

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a listener that lives as long as `owner`; returns an id for Remove.
    int Add(const Object& owner, Handler handler) {
        listeners_.push_back({nextId_, owner.LifeToken(), &owner, std::make_shared<Handler>(std::move(handler))});
        return nextId_++;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    /// Removes every listener of `owner`.
    void Remove(const Object& owner) {
        std::erase_if(listeners_, [&](const Entry& e) { return e.owner == &owner; });
    }
    void Clear() { listeners_.clear(); }
    /// The listeners whose owners still live.
    int Count() const {
        int n = 0;
        for (const Entry& e : listeners_)
            n += e.life->alive ? 1 : 0;
        return n;
    }

    /// Calls every live listener in the order of adding. Listeners added meanwhile wait for the next call;
    /// listeners removed meanwhile are skipped.
    void Invoke(Args... args) {
        std::erase_if(listeners_, [](const Entry& e) { return !e.life->alive; });
        if (listeners_.empty()) return;
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const Entry& e : listeners_)
            ids.push_back(e.id);
        for (int id : ids) {
            const Entry* entry = Find(id);
            if (!entry || !entry->life->alive) continue;
            // Held by a share, so that a listener that removes itself (and its state) lives through the call.
            std::shared_ptr<Handler> handler = entry->handler;
            const Object* owner = entry->owner;
            Guarded(owner, [&] { (*handler)(args...); });
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<detail::Life> life;
        const Object* owner;
        std::shared_ptr<Handler> handler;
    };
    const Entry* Find(int id) const {
        for (const Entry& e : listeners_)
            if (e.id == id) return &e;
        return nullptr;
    }

    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
