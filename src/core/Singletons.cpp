/*
 * Keeps one owner of singletons current on a thread, from its constructor to its destructor.
 * Instances are found by type; a missing one is adopted ready-made or built by its provider. The
 * free functions at the end all go through the current owner, so they throw when there is none.
 */
#include "core/Singletons.h"

#include "runtime/Runtime.h"

#include <stdexcept>

namespace plinkwood {

namespace {

thread_local Singletons* currentOwner = nullptr;

}

Singletons::Singletons(Runtime& runtime, Platform& platform)
    : m_platform(platform)
    , m_scope(runtime)
{
    if (currentOwner)
        throw std::logic_error("The app is already running on this thread");
    currentOwner = this;
}

Singletons::~Singletons()
{
    m_scope.clear();
    while (!m_entries.empty()) {
        // Off the list first, since its destructor may look up or add others.
        auto youngest = std::move(m_entries.back().instance);
        // Destructors may add entries, so the loop checks the list anew after each one.
        m_entries.pop_back();
    }
    // The destructors may have put new work on the scope.
    m_scope.clear();
    // Comes last, because the destructors above may still call current().
    currentOwner = nullptr;
}

Singletons& Singletons::current()
{
    if (!currentOwner)
        throw std::logic_error("The app is not running on this thread");
    return *currentOwner;
}

void* Singletons::find(std::type_index type) const
{
    auto entry = std::ranges::find(m_entries, type, &Entry::type);
    return entry == m_entries.end() ? nullptr : entry->instance.get();
}

void* Singletons::adopt(std::type_index type, std::shared_ptr<void> instance)
{
    // An instance is added once its constructor has finished. A singleton that this constructor
    // asked for is therefore already in the list, and outlives it.
    m_entries.push_back({type, std::move(instance)});
    return m_entries.back().instance.get();
}

void* Singletons::make(std::type_index type)
{
    auto provider = std::ranges::find(m_providers, type, &Provider::type);
    // The search stops at the first match, so an earlier provider for a type wins over a later
    // one.
    if (provider == m_providers.end())
        throw std::logic_error(std::string("Nothing provides ") + type.name());
    return adopt(type, provider->make());
}

Runtime& theRuntime()
{
    return appScope().runtime();
}

Stage& theStage()
{
    return theRuntime().stage();
}

Platform& thePlatform()
{
    return Singletons::current().platform();
}

Scope& appScope()
{
    return Singletons::current().scope();
}

}
