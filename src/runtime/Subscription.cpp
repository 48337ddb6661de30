/*
 * Counts the active subscriptions of each thread and takes each one off the count once, whether
 * cancel() or the destructor ends it.
 */
#include "runtime/Subscription.h"

namespace plinkwood {

namespace {

thread_local int activeSubscriptions = 0;

}

Subscription::Subscription()
{
    ++activeSubscriptions;
}

Subscription::~Subscription()
{
    if (m_active)
        --activeSubscriptions;
}

void Subscription::cancel()
{
    if (!m_active)
        return;
    // Cleared ahead of release(), so that a cancel() coming back in while the callback's captures
    // are destroyed returns at once.
    m_active = false;
    --activeSubscriptions;
    release();
}

int Subscription::activeCount()
{
    return activeSubscriptions;
}

bool Handle::isActive() const
{
    auto subscription = m_subscription.lock();
    return subscription && subscription->isActive();
}

void Handle::cancel() const
{
    if (auto subscription = m_subscription.lock())
        subscription->cancel();
}

}
