/*
 * Starts the app from the command line. main() parses the options, and play() opens the folders,
 * checks them, reads the settings and runs the host until it returns. Failures travel up to main()
 * as exceptions, which it prints and turns into the exit code.
 */
#include "app/Application.h"
#include "app/Installation.h"
#include "core/Languages.h"
#include "core/loadFont.h"
#include "platform/Logging.h"
#include "platform/StartError.h"
#include "platform/Storage.h"
#include "platform/WindowSize.h"
#include "platform/desktop/DesktopHost.h"

#include <CLI/CLI.hpp>

using namespace plinkwood;

namespace {

// An empty path stands for the default: the usual storage folder, or no settings beyond the
// shipped ones.
struct Options {
    WindowOptions window;
    std::string dataFolder;
    std::string settingsFile;
    bool verbose = false;
};

// CLI11 writes through these references when main() calls parse(), so the options must live at
// least until then.
void declareOptions(CLI::App& command, Options& options)
{
    auto setSize = [&options](const std::string& text) { options.window.size = parseWindowSize(text); };
    command.add_option_function<std::string>("--size", setSize, "The window's size, such as 1280x720")
        ->type_name("WxH");
    command.add_flag("--fullscreen", options.window.fullScreen, "Fill the screen");
    command.add_option("--data", options.dataFolder, "Where progress is kept (~/.local/share/plinkwood)")
        ->type_name("DIR");
    command.add_option("--settings", options.settingsFile, "A JSON file to lay over the shipped settings")
        ->type_name("FILE");
    command.add_flag("--verbose", options.verbose, "Log the course of events");
    command.set_version_flag("--version", "Plinkwood " + Device::getAppVersion());
}

// Shows the line also to someone who started the app from a menu, in the app's own lettering.
void showFailure(const std::string& message)
{
    std::string fontsMovie;
    // This runs inside a handler of main(), so an exception that got out would end the program.
    // Looking for the folder may fail for the same reason as the start did.
    try {
        fontsMovie = Folder(findApplicationFolder()).read(loadFont::FONT_FILE_NAME).value_or("");
    } catch (const std::exception&) {
        // The desktop's own box says it then.
    }
    showWhereNoTerminalIs(message, {reinterpret_cast<const std::uint8_t*>(fontsMovie.data()), fontsMovie.size()},
        std::string(fontFor("en").name));
}

void play(const Options& options)
{
    startLogging(options.verbose ? Log::Level::Debug : Log::Level::Warning);

    Files files{
        .application = Folder(findApplicationFolder()),
        .storage = Folder(options.dataFolder.empty() ? defaultStorageFolder() : options.dataFolder),
    };
    // Both checks come before the host is built, so a StartError from them is reported without
    // one.
    checkInstallation(files.application);
    Storage::checkFolderIsFree(files.storage);
    Settings settings(files.application);
    if (!options.settingsFile.empty())
        settings.overlayFile(options.settingsFile);

    // The application uses the host's runtime and platform, so it is declared second and destroyed
    // first.
    DesktopHost host(files, settings, options.window);
    Application application(host.runtime(), host.platform());
    host.run();
}

}

int main(int argc, char** argv)
{
    CLI::App command("Plinkwood: play-and-learn games for children of two to five.", "plinkwood");
    Options options;
    declareOptions(command, options);
    try {
        command.parse(argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // CLI11 throws for --help and --version too; exit() prints the text asked for and returns
        // 0.
        return command.exit(request);
    } catch (const StartError& error) {
        fmt::print(stderr, "plinkwood: {}\n", error.what());
        showFailure(error.what());
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Wrong options end up here as well, and are only printed.
        fmt::print(stderr, "plinkwood: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
