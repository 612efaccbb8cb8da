#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/Object.h"

namespace Platform {

// Multicast callback. Handlers run in subscription order; raising with no subscriber does
// nothing. Subscribing from inside a handler takes effect from the next raise; unsubscribing
// from inside a handler stops that handler at once, also within the current raise. A handler
// whose owner (an engine Object) has been destroyed is skipped and dropped.
// Identity is (target, method): subscribing the same pair twice adds it twice, and
// unsubscribing removes the most recent one, as multicast delegates do.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <auto Method, class T>
    void Subscribe(T* target) {
        Add({target, nullptr, nullptr, &MemberInvoke<Method, T>, OwnerOf(target)});
    }
    template <auto Method, class T>
    void Unsubscribe(T* target) {
        Remove({target, nullptr, nullptr, &MemberInvoke<Method, T>, {}});
    }

    using FreeFn = void (*)(Args...);
    void Subscribe(FreeFn fn) { Add({nullptr, fn, nullptr, &FreeInvoke, {}}); }
    void Unsubscribe(FreeFn fn) { Remove({nullptr, fn, nullptr, &FreeInvoke, {}}); }

    // A context pointer and a plain function: for callers that are not engine objects.
    using ContextFn = void (*)(void*, Args...);
    void Subscribe(void* context, ContextFn fn) { Add({context, nullptr, fn, &ContextInvoke, {}}); }
    void Unsubscribe(void* context, ContextFn fn) { Remove({context, nullptr, fn, &ContextInvoke, {}}); }

    void Raise(Args... args) {
        const std::size_t count = _handlers.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            Handler& h = _handlers[i];
            if (h.removed) continue;
            if (h.owner && !ObjectTable::IsAlive(h.owner)) {
                h.removed = true;
                _dirty = true;
                continue;
            }
            const Handler copy = h;  // a handler may subscribe and grow the list
            copy.invoke(copy, args...);
        }
        if (--_raising == 0 && _dirty) Compact();
    }

    bool HasSubscribers() const {
        for (const Handler& h : _handlers)
            if (!h.removed && (!h.owner || ObjectTable::IsAlive(h.owner))) return true;
        return false;
    }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const Handler& h : _handlers)
            if (!h.removed && (!h.owner || ObjectTable::IsAlive(h.owner))) ++n;
        return n;
    }

    void Clear() {
        if (_raising) {
            for (Handler& h : _handlers) h.removed = true;
            _dirty = true;
        } else {
            _handlers.clear();
        }
    }

private:
    struct Handler;
    using Invoker = void (*)(const Handler&, Args...);
    struct Handler {
        void* target;
        FreeFn free;
        ContextFn context;
        Invoker invoke;
        ObjectId owner;
        bool removed = false;

        bool SameAs(const Handler& o) const {
            return target == o.target && free == o.free && context == o.context && invoke == o.invoke;
        }
    };

    template <auto Method, class T>
    static void MemberInvoke(const Handler& h, Args... args) {
        (static_cast<T*>(h.target)->*Method)(args...);
    }
    static void FreeInvoke(const Handler& h, Args... args) { h.free(args...); }
    static void ContextInvoke(const Handler& h, Args... args) { h.context(h.target, args...); }

    template <class T>
    static ObjectId OwnerOf(T* target) {
        const Object* owner = ObjectBehind(target);  // also through an interface
        return owner ? owner->Id() : ObjectId{};
    }

    void Add(Handler h) { _handlers.push_back(h); }

    void Remove(const Handler& key) {
        for (std::size_t i = _handlers.size(); i-- > 0;) {
            Handler& h = _handlers[i];
            if (!h.removed && h.SameAs(key)) {
                if (_raising) {
                    h.removed = true;
                    _dirty = true;
                } else {
                    _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
        _dirty = false;
    }

    std::vector<Handler> _handlers;
    int _raising = 0;
    bool _dirty = false;
};

}  // namespace Platform
