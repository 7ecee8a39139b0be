#pragma once

#include <functional>

/// Does slow disk work on a thread of its own, one piece at a time and in the order in which it was asked for, so that
/// no frame waits for the disk.
namespace Engine::DiskQueue {

/// `work` must catch what it throws; it may post its answer to the main thread.
void Post(std::function<void()> work);

/// Returns when all the work posted so far is done. Not for disk work itself, which would wait for itself.
void Wait();

} // namespace Engine::DiskQueue
