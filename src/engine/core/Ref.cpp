#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

/// One counter for each living object, raised when it dies and then reused.
struct Counters {
    std::deque<std::uint64_t> All;
    std::vector<std::uint64_t*> Free;
};

Counters& TheCounters()
{
    // Never deleted: static Refs are still read while the program exits.
    static auto& counters = *new Counters;
    return counters;
}

} // namespace

Object::Object()
{
    auto& [all, free] = TheCounters();
    if (free.empty())
        free.push_back(&all.emplace_back(0));
    _life._counter = free.back();
    _life._generation = *free.back();
    free.pop_back();
}

Object::~Object()
{
    EndLife();
}

void Object::EndLife()
{
    if (!_life.IsAlive())
        return;
    ++*_life._counter;
    TheCounters().Free.push_back(_life._counter);
}

void ThrowEmptyRef(const std::type_info& refType)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : refType.name()));
}

} // namespace Engine
