#pragma once

#include <functional>

/// Brings work to the main thread, at the start of a later frame.
namespace Engine::Dispatcher {

/// Runs `work` on the next frame. May be called from any thread.
void Post(std::function<void()> work);

/// Runs `work` after so many real seconds. Main thread only.
void PostAfter(float seconds, std::function<void()> work);

/// Called by the frame loop: runs what is due, in the order in which it was posted.
void RunDue();

void Clear();

} // namespace Engine::Dispatcher
