#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace plinkwood {

// A promise to call back later. Its source owns it; scopes and handles only point at it.
class Subscription {
public:
    Subscription();
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    virtual ~Subscription();

    bool isActive() const { return m_active; }
    // Safe at any time, also from the subscription's own callback.
    void cancel();

    // How many are active on this thread; what a leak check compares.
    static int activeCount();

protected:
    // Lets go of the callback and of whatever else the subscription holds.
    virtual void release() = 0;

private:
    bool m_active = true;
};

template<typename... Args>
class Listener : public Subscription {
public:
    using Function = std::function<void(Args...)>;

    explicit Listener(Function function)
        : m_function(function ? std::make_shared<Function>(std::move(function)) : nullptr)
    {
    }

    void call(Args... args)
    {
        // The copy keeps the callback's captures alive should it cancel itself.
        if (auto function = m_function)
            (*function)(args...);
    }

    // The last call: the subscription is over before the callback runs.
    void finish(Args... args)
    {
        auto function = m_function;
        cancel();
        if (function)
            (*function)(args...);
    }

protected:
    void release() override { m_function.reset(); }

private:
    std::shared_ptr<Function> m_function;
};

// The subscriptions of one source, oldest first.
template<typename T>
class Subscribers {
public:
    template<typename... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        prune();
        return m_list.emplace_back(std::make_shared<T>(std::forward<Args>(args)...));
    }

    // A copy to walk while callbacks add and cancel subscriptions.
    std::vector<std::shared_ptr<T>> active()
    {
        prune();
        return m_list;
    }

    bool isEmpty() const
    {
        return std::none_of(m_list.begin(), m_list.end(), [](auto& entry) { return entry->isActive(); });
    }

private:
    void prune()
    {
        std::erase_if(m_list, [](auto& entry) { return !entry->isActive(); });
    }

    std::vector<std::shared_ptr<T>> m_list;
};

// Ends one subscription before its scope does. Dropping a handle ends nothing, and an empty or stale one is harmless.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Subscription> subscription)
        : m_subscription(std::move(subscription))
    {
    }

    bool isActive() const;
    void cancel() const;

protected:
    std::weak_ptr<Subscription> m_subscription;
};

}
