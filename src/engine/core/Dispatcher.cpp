/*
 * Holds posted work in a queue guarded by a mutex, each item with the real time at which it falls
 * due. RunDue moves the due items out under the lock and runs them after it is released.
 */
#include "engine/core/Dispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <mutex>
#include <vector>

namespace Engine::Dispatcher {
namespace {

struct Posted {
    double Due;
    std::function<void()> Work;
};

std::mutex mutex;
std::vector<Posted> queue;

void Enqueue(double due, std::function<void()> work)
{
    const std::scoped_lock lock(mutex);
    queue.push_back({due, std::move(work)});
}

std::vector<std::function<void()>> TakeDue()
{
    const std::scoped_lock lock(mutex);
    const auto isDue = [](const Posted& posted) { return posted.Due <= Time::RealNow(); };
    std::vector<std::function<void()>> due;
    for (Posted& posted : queue) {
        if (isDue(posted))
            due.push_back(std::move(posted.Work));
    }
    std::erase_if(queue, isDue);
    return due;
}

} // namespace

void Post(std::function<void()> work)
{
    Enqueue(0, std::move(work));
}

void PostAfter(float seconds, std::function<void()> work)
{
    Enqueue(Time::RealNow() + seconds, std::move(work));
}

void RunDue()
{
    // With the lock free, work may itself post or clear without a deadlock. What it posts waits
    // for a later call, and clearing does not stop the batch already taken.
    for (const auto& work : TakeDue())
        Guarded(work);
}

void Clear()
{
    const std::scoped_lock lock(mutex);
    queue.clear();
}

} // namespace Engine::Dispatcher
