/*
 * Parses the command line and hands the work to Pack or WriteContactSheet. The subcommand
 * callbacks run inside parse, once the options they capture are filled in, so one try block sees
 * both wrong options and failures of the work. Results go to standard output, warnings and errors
 * to standard error.
 */
#include "ContactSheet.h"
#include "Packer.h"

#include <CLI/CLI.hpp>

namespace {

using namespace Atlas;

constexpr int kFailure = 1;
constexpr int kWrongOption = 2;

void RunPack(const fs::path& art, const fs::path& out)
{
    const PackReport report = Pack(art, out);
    // Pack returns zeros when the sources have not changed, and the run then prints nothing.
    if (report.CollectionsPacked > 0)
        fmt::print("atlases packed: {}, sprites drawn: {}\n", report.CollectionsPacked, report.SpritesDrawn);
}

void RunSheet(const fs::path& art, const SheetRequest& request)
{
    const SheetReport report = WriteContactSheet(art, request);
    for (const auto& warning : report.Warnings)
        fmt::print(stderr, "warning: {}\n", warning);
    for (const auto& page : report.Pages)
        fmt::print("{}\n", page.string());
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the options throw only for a fault in their own set-up, which ends it.
int main(int argc, char** argv)
{
    fs::path art = "assets/art";
    fs::path out = "build/assets/atlases";
    SheetRequest request;

    CLI::App app("Turns Vorrabel's SVG sheets into sprite atlases and contact sheets.");
    // With fallthrough, --art may also stand after the subcommand. It is set before the
    // subcommands are added because they inherit it.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--art", art, "The folder of sheets and manifests")->capture_default_str();

    auto* pack = app.add_subcommand("pack", "Bring the atlases up to date");
    pack->add_option("--out", out, "The folder of atlases")->capture_default_str();
    pack->callback([&] { RunPack(art, out); });

    auto* sheet = app.add_subcommand("sheet", "Draw a contact sheet of one collection");
    sheet->add_option("collection", request.Collection)->required();
    sheet->add_option("file", request.File, "The PNG file of the first page")->required();
    sheet->add_option("--match", request.Match, "Only names in which this regular expression is found");
    sheet->add_option("--zoom", request.Zoom, "At 1, two pixels a unit")->check(CLI::Range(0.01, 100.0));
    sheet->add_option("--background", request.Background)->capture_default_str();
    // The exclamation mark makes this a negated flag: giving --no-labels stores false in Labels.
    sheet->add_flag("!--no-labels", request.Labels, "Leave out the names");
    sheet->add_flag("--anchors", request.Anchors, "Mark anchors, frames and nine-slice borders");
    sheet->callback([&] { RunSheet(art, request); });

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception. Success derives from ParseError, so it
        // needs a handler ahead of the general one, which would report it as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return dynamic_cast<const CLI::ParseError*>(&error) ? kWrongOption : kFailure;
    }
}
