/*
 * Runs posted work one piece at a time on a thread that the first Post starts. A single mutex
 * guards the queue and the flags, and one condition variable announces every change to the worker
 * and to those waiting for it to be idle. Fork handlers hold the worker idle across a fork and
 * give the child a new one.
 */
#include "engine/storage/DiskQueue.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Engine::DiskQueue {
namespace {

class Worker {
public:
    ~Worker()
    {
        {
            const std::scoped_lock lock(_mutex);
            // Set under the lock, so that the worker cannot miss it between testing its condition
            // and going to sleep.
            _stopping = true;
        }
        _changed.notify_all();
        if (_thread.joinable())
            _thread.join();
    }

    void Post(std::function<void()> work)
    {
        {
            const std::scoped_lock lock(_mutex);
            // The new thread blocks on the mutex in Run until this block ends, so it finds the
            // work already queued.
            if (!_thread.joinable())
                _thread = std::thread([this] { Run(); });
            _waiting.push_back(std::move(work));
        }
        _changed.notify_all();
    }

    void Wait()
    {
        std::unique_lock lock(_mutex);
        // The worker is busy while it runs work, so from there the wait would not end. The lock is
        // held because Post may be assigning _thread.
        if (std::this_thread::get_id() == _thread.get_id())
            throw std::logic_error("disk work cannot wait for the disk");
        _changed.wait(lock, [this] { return IsIdle(); });
    }

    /// A process forks only while the worker is idle and holds no lock of the disk's libraries; until the fork is
    /// done, nothing can be posted.
    void HoldIdleForFork()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return IsIdle(); });
        // Gives up ownership without unlocking: the mutex stays locked through the fork until
        // ReleaseAfterFork, which runs on the same thread.
        lock.release();
    }

    void ReleaseAfterFork() { _mutex.unlock(); }

private:
    // An empty queue is not enough, as the last piece may still be running.
    bool IsIdle() const { return _waiting.empty() && !_busy; }

    void Run()
    {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
            // What was asked for is done before the program ends.
            if (_waiting.empty())
                return;
            std::function<void()> work = std::move(_waiting.front());
            _waiting.pop_front();
            // Set before the lock is let go, so that nobody sees an empty queue and takes the
            // worker for idle. The lock is free during the work, so Post does not wait for the
            // disk.
            _busy = true;
            lock.unlock();
            Attempt(work);
            lock.lock();
            _busy = false;
            _changed.notify_all();
        }
    }

    static void Attempt(const std::function<void()>& work)
    {
        // An exception that left the thread's function would end the whole program.
        try {
            work();
        } catch (const std::exception& error) {
            Log(fmt::format("Disk work failed: {}", error.what()));
        } catch (...) {
            Log("Disk work failed");
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _waiting;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

std::unique_ptr<Worker>& Current();

void BeforeFork()
{
    Current()->HoldIdleForFork();
}

void AfterForkInParent()
{
    Current()->ReleaseAfterFork();
}

/// The child has no worker thread, only a copy of its bookkeeping, which it keeps but never touches or ends.
void AfterForkInChild()
{
    static auto* const leftBehind = new std::vector<std::unique_ptr<Worker>>();
    // Destroying the copy would join a thread that does not exist in the child, and its mutex is
    // still locked. A list, because the child may fork again.
    leftBehind->push_back(std::move(Current()));
    Current() = std::make_unique<Worker>();
}

std::unique_ptr<Worker>& Current()
{
    static std::unique_ptr<Worker> current = [] {
        // Registered once, along with the first worker; a child inherits the handlers, so
        // AfterForkInChild only replaces the worker.
        pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild);
        return std::make_unique<Worker>();
    }();
    return current;
}

Worker& Shared()
{
    return *Current();
}

} // namespace

void Post(std::function<void()> work)
{
    Shared().Post(std::move(work));
}

void Wait()
{
    Shared().Wait();
}

} // namespace Engine::DiskQueue
