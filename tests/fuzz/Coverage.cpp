// Hands the fuzzing engine the code that each input reached. The compiler calls the hook below at every branch of
// the instrumented code; each place bumps one of the counters that the engine watches.
#include <cstdint>

extern "C" void __sanitizer_cov_8bit_counters_init(std::uint8_t* start, std::uint8_t* stop);

namespace {

constexpr std::uintptr_t kCounters = 1u << 18;
alignas(64) std::uint8_t counters[kCounters];

[[gnu::constructor]] void RegisterCounters()
{
    __sanitizer_cov_8bit_counters_init(counters, counters + kCounters);
}

} // namespace

extern "C" [[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_pc()
{
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(place ^ (place >> 18)) % kCounters];
}

// The engine learns nothing from comparisons of floating-point numbers.
extern "C" [[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" [[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpd(double, double) {}
