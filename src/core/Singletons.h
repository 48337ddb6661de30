#pragma once

#include "runtime/Scope.h"

#include <concepts>
#include <typeindex>

namespace plinkwood {

struct Platform;

// Owns the state of every singleton and static class for one run of the app, so that a run leaves nothing behind.
// There is at most one on a thread. The runtime and the platform must outlive it.
class Singletons {
public:
    Singletons(Runtime&, Platform&);
    Singletons(const Singletons&) = delete;
    // Destroys the instances, youngest first. One that a destructor asks for after its end is made, and ended, again.
    ~Singletons();

    static Singletons& current();

    Platform& platform() const { return m_platform; }
    Scope& scope() { return m_scope; }

    // An abstract T is an interface that a layer above this one implements, and must have been provided.
    template<typename T>
    T& instance()
    {
        if (void* existing = find(typeid(T)))
            return *static_cast<T*>(existing);
        if constexpr (std::is_abstract_v<T>)
            return *static_cast<T*>(make(typeid(T)));
        else
            return *static_cast<T*>(adopt(typeid(T), std::make_shared<T>()));
    }

    // From now on the one T of this run is an Implementation, made on first use like any other.
    template<typename T, std::derived_from<T> Implementation>
    void provide()
    {
        m_providers.push_back({typeid(T), []() -> std::shared_ptr<void> {
                                   std::shared_ptr<T> made = std::make_shared<Implementation>();
                                   return made;
                               }});
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    struct Provider {
        std::type_index type;
        std::shared_ptr<void> (*make)();
    };

    void* find(std::type_index) const;
    void* adopt(std::type_index, std::shared_ptr<void>);
    void* make(std::type_index);

    Platform& m_platform;
    Scope m_scope;
    std::vector<Entry> m_entries;
    std::vector<Provider> m_providers;
};

// This run's one T, default-constructed on first use.
template<typename T>
T& singleton()
{
    return Singletons::current().instance<T>();
}

Runtime& theRuntime();
Stage& theStage();
Platform& thePlatform();
// For what may go on until the app ends. Nobody else clears it.
Scope& appScope();

}
