/*
 * Routes `new` in its plain, array, nothrow and aligned forms through two helpers, which add one
 * to a shared counter and then ask the C library for the memory. The matching forms of `delete`
 * hand it back with `free` and leave the counter alone. A caller reads the counter before and
 * after some work and takes the difference.
 */
#include "dev/bench/Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Replaces the global allocation functions for the whole of vorrabel-dev, so that a benchmark can count what a frame
// allocates. Each is the usual one with a count added.

namespace {

// Initialised at compile time, so allocations made by static constructors before main are counted
// correctly too.
std::atomic<std::uint64_t> allocations{0};

void* Take(std::size_t size)
{
    // Relaxed is enough: threads must not lose a count, but no other data is ordered by it. An
    // attempt that fails is counted as well.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may give null, which the callers would take for a lack of memory, so an empty
    // request takes one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* TakeAligned(std::size_t size, std::align_val_t alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // For example, 100 bytes at an alignment of 64 become (100 + 63) / 64 * 64 = 128.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

} // namespace

std::uint64_t Dev::AllocationsSoFar()
{
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    if (void* memory = Take(size))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Forwards to the single form, which counts, so an array adds one and not two.
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Take(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Take(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = TakeAligned(size, alignment))
        return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return TakeAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return TakeAligned(size, alignment);
}

// Memory from malloc and from aligned_alloc is both released with free, so the sized, aligned and
// nothrow forms below can ignore their extra arguments. A change of allocator in either helper has
// to change them all.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
