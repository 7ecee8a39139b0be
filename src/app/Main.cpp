#include "app/Desktop.h"
#include "app/Session.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App program("Vorrabel: match tiles, raise islands and bring everyone home.", "vorrabel");
    App::Options options;
    options.AddTo(program);
    if (const std::optional<int> exitCode = App::Parse(program, argc, argv))
        return *exitCode;
    return App::RunProgram(program.get_name(), [&] { return App::PlayInWindow(options); });
}
