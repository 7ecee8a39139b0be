#include "app/Desktop.h"
#include "app/Session.h"
#include "engine/core/SanitizerOptions.h"
#include "engine/window/Window.h"
#include "services/KestruneUtils.h"

#include <CLI/CLI.hpp>

namespace {

/// What the frame loop catches and survives is worth a crash report as well as a line in the log.
void ReportToCrashReporter(std::string_view what)
{
    Engine::Log(fmt::format("failure: {}", what));
    Common::KestruneUtils::CrashReport_ThrowCustomException(std::runtime_error(std::string(what)));
}

/// Started from its desktop entry, the game has no terminal to say why it cannot go on. Without a display this
/// returns at once.
void ShowInMessageBox(const std::string& line)
{
    Engine::Window::ShowFailure("Vorrabel cannot start", line);
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the options throw only for a fault in their own set-up, which ends it.
int main(int argc, char** argv)
{
    CLI::App program("Vorrabel: match tiles, raise islands and bring everyone home.", "vorrabel");
    App::Options options;
    options.AddTo(program);
    if (const std::optional<int> exitCode = App::Parse(program, argc, argv))
        return *exitCode;
    Engine::SetFailureHandler(ReportToCrashReporter);
    return App::RunProgram(
        program.get_name(), [&] { return App::PlayInWindow(options); }, ShowInMessageBox);
}
