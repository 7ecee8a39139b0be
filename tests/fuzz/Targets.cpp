// Chooses the target by the name that the program was started by: each reader has a link, fuzz-<Reader>, to the one
// program, so that seven instrumented copies of the game need not be linked.
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

std::map<std::string_view, FuzzTarget>& Targets()
{
    static std::map<std::string_view, FuzzTarget> targets;
    return targets;
}

FuzzTarget chosen = nullptr;

} // namespace

bool RegisterFuzzTarget(std::string_view name, FuzzTarget target)
{
    Targets().emplace(name, target);
    return true;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::string program = *argc > 0 ? std::filesystem::path((*argv)[0]).filename().string() : std::string();
    const std::string_view prefix = "fuzz-";
    if (program.starts_with(prefix)) {
        const auto found = Targets().find(std::string_view(program).substr(prefix.size()));
        if (found != Targets().end())
            chosen = found->second;
    }
    if (chosen == nullptr) {
        std::fprintf(stderr, "Start this program by one of its links:");
        for (const auto& [name, target] : Targets())
            std::fprintf(stderr, " fuzz-%.*s", static_cast<int>(name.size()), name.data());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return chosen(data, size);
}
