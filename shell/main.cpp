/*
 * Starts the program. The first argument picks a command-line tool, the closing of a running
 * reader, or a start of the reader window. The tools return before the program's resource module
 * is built; --go and a plain start build it once and hand it to ReaderMain under a
 * PlatformApplication. Text lookup is set before anything is printed, so usage and error messages
 * come out through TranslateText.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/application.h"
#include "platform/instance.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "shell/find_command.h"
#include "shell/main_window.h"
#include "shell/notes_command.h"
#include "shell/pdf_command.h"
#include "shell/render_command.h"
#include "shell/start_up.h"
#include "shell/today_command.h"
#include "shell/usage_text.h"
#include "state/app_state.h"
#include "store/places.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NONE_RUNNING = 1;
constexpr const char* VERSION_TEXT = "Orvanel " ORVANEL_VERSION;

// The summary of the command line, entry by entry in the interface's language.
void PrintUsage()
{
    for (std::u16string_view entry : USAGE_ENTRIES) {
        std::fputs(Utf16ToUtf8(TranslateText(entry)).c_str(), stdout);
    }
}

// Sends the running reader the request to close; it saves its settings on the way out.
int CloseRunningReader()
{
    std::string why;
    // No window with an empty `why` is read as no reader running; no window with a reason is read
    // as a reader that cannot be reached.
    WindowHandle running = FindWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, &why);
    if (running == nullptr && why.empty()) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(u"no reader is running").c_str());
        return EXIT_NONE_RUNNING;
    }
    if (running == nullptr) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(u"a running reader cannot be reached: %1", {why}).c_str());
        return EXIT_NOT_REACHED;
    }
    SendMessage(running, MSG_CLOSE_READER, 0, 0);
    // The found window is released whether or not it answered.
    bool answered = FoundWindowAnswered(running);
    ReleaseFoundWindow(running);
    if (!answered) {
        std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(RUNNING_READER_SILENT).c_str());
        return EXIT_NOT_REACHED;
    }
    return 0;
}

// "--go PLACE": the place's words may come as one argument or several. A place that cannot be
// read ends here, before anything starts.
int GoToPlaceFromCommandLine(int argc, char** argv, ModuleHandle program)
{
    std::u16string typed;
    // Words from argv[2] on are joined with single spaces, so both "--go Ps 23:1-3" and "--go "Ps
    // 23:1-3"" give u"Ps 23:1-3".
    for (int i = 2; i < argc; ++i) {
        typed += (i > 2 ? u" " : u"") + Utf8ToUtf16(argv[i]);
    }
    appState.instance = program;
    Place place{};
    std::u16string error;
    // A place that cannot be read exits with status 2 before the PlatformApplication exists.
    if (!ParsePlace(typed, &place, &error)) {
        std::fprintf(stderr, "orvanel: --go: %s\n", Utf16ToUtf8(error).c_str());
        return EXIT_USAGE;
    }
    PlatformApplication application(argc, argv);
    // The command line is empty here; the place goes to ReaderMain on its own.
    return ReaderMain(program, u"", SW_SHOWNORMAL, &place);
}

} // namespace

int main(int argc, char** argv)
{
    SetTextLookup(TranslateText);
    // Only argv[1] is compared; the arguments after it are left to each command.
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        PrintUsage();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", VERSION_TEXT);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--close") == 0) {
        return CloseRunningReader();
    }
    if (argc > 1 && std::strcmp(argv[1], "--render") == 0) {
        return RunRenderCommand(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--today") == 0) {
        return RunTodayCommand(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--find") == 0) {
        return RunFindCommand(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--export-notes") == 0) {
        return RunExportNotesCommand(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--import-notes") == 0) {
        return RunImportNotesCommand(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--pdf") == 0) {
        return RunPdfCommand(argc, argv);
    }
    // Static, so the pointer handed to ReaderMain stays valid; it is built only when no tool has
    // returned.
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    if (argc > 1 && std::strcmp(argv[1], "--go") == 0) {
        return GoToPlaceFromCommandLine(argc, argv, &program);
    }
    std::u16string commandLine;
    for (int i = 1; i < argc; ++i) {
        // Any argument starting with '-' ends the start with the usage text and status 2. The rest
        // are joined with spaces, so two arguments "a" and "b" give u"a b".
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "orvanel: %s\n", FormatTextUtf8(u"unknown option %1", {argv[i]}).c_str());
            PrintUsage();
            return EXIT_USAGE;
        }
        commandLine += (i > 1 ? u" " : u"") + Utf8ToUtf16(argv[i]);
    }
    PlatformApplication application(argc, argv);
    return ReaderMain(&program, commandLine, SW_SHOWNORMAL);
}
