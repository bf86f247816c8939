#pragma once
// The engine's listener lists: non-owning pointers without duplicates, in
// registration order. Adding a present pointer does nothing; removing erases
// the first occurrence and keeps the order of the others; an absent pointer
// is ignored. Notifications walk the list from the front; a listener must not
// add or remove listeners of the same registry from inside a notification.
//
// PublishedListenerRegistry<T> additionally makes its address the process-wide
// registry for T while it exists (the engine implementation holds one per
// self-registering interface); self-registering listener bases look it up in
// their constructors and destructors. GUI thread only.
#include <algorithm>
#include <atomic>
#include <vector>

template <typename Listener>
class ListenerRegistry
{
public:
    void add(Listener* listener)
    {
        if (listener && !contains(listener))
            entries.push_back(listener);
    }
    void remove(Listener* listener)
    {
        auto found = std::find(entries.begin(), entries.end(), listener);
        if (found != entries.end())
            entries.erase(found);
    }
    bool contains(const Listener* listener) const
    {
        return std::find(entries.begin(), entries.end(), listener) != entries.end();
    }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    const std::vector<Listener*>& listeners() const { return entries; }

    // Calls action(listener) for every entry in order, skipping `sender`.
    template <typename Action>
    void notify(Action&& action, const Listener* sender = nullptr) const
    {
        for (Listener* listener : entries)
        {
            if (listener != sender)
                action(listener);
        }
    }

private:
    std::vector<Listener*> entries;
};

template <typename Listener>
class PublishedListenerRegistry : public ListenerRegistry<Listener>
{
public:
    // Publishes itself unless another registry for Listener is published.
    PublishedListenerRegistry()
    {
        PublishedListenerRegistry* none = nullptr;
        published().compare_exchange_strong(none, this);
    }
    ~PublishedListenerRegistry()
    {
        PublishedListenerRegistry* self = this;
        published().compare_exchange_strong(self, nullptr);
    }
    PublishedListenerRegistry(const PublishedListenerRegistry&) = delete;
    PublishedListenerRegistry& operator=(const PublishedListenerRegistry&) = delete;

    // The published registry, or null.
    static PublishedListenerRegistry* current() { return published().load(); }

    static void registerListener(Listener* listener)
    {
        if (PublishedListenerRegistry* registry = current())
            registry->add(listener);
    }
    static void unregisterListener(Listener* listener)
    {
        if (PublishedListenerRegistry* registry = current())
            registry->remove(listener);
    }

private:
    static std::atomic<PublishedListenerRegistry*>& published()
    {
        static std::atomic<PublishedListenerRegistry*> pointer{nullptr};
        return pointer;
    }
};
