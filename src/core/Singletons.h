#pragma once

#include "runtime/Scope.h"

#include <typeindex>

namespace plinkwood {

class Platform;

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

    template<typename T>
    T& instance()
    {
        void* existing = find(typeid(T));
        return *static_cast<T*>(existing ? existing : adopt(typeid(T), std::make_shared<T>()));
    }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void* find(std::type_index) const;
    void* adopt(std::type_index, std::shared_ptr<void>);

    Platform& m_platform;
    Scope m_scope;
    std::vector<Entry> m_entries;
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
