#include <cstdio>
#include <cstring>
#include <string>

#include "platform/application.h"
#include "platform/instance.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "shell/find_command.h"
#include "shell/main_window.h"
#include "shell/render_command.h"
#include "shell/start_up.h"
#include "shell/today_command.h"

namespace {

constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NONE_RUNNING = 1;
constexpr const char* VERSION_TEXT = "Orvanel " ORVANEL_VERSION;

void PrintUsage()
{
    std::printf("usage: orvanel [/today]           /today: open at the day's psalms of the monthly cycle\n"
                "       orvanel --close            close the running reader, its settings saved\n"
                "       orvanel --render N --out FILE.png [--size WxH] [--font FACE:SIZE] [--top ROW]\n"
                "               [--select START:END]   paint article N's page into a PNG\n"
                "       orvanel --today [YYYY-MM-DD] print the Hebrew date and the psalms of the day\n"
                "       orvanel --find PATTERN [--whole-words] [--exact-finals]\n"
                "               print every verse where PATTERN occurs (* any run, ? any one letter):\n"
                "               PLACE<TAB>verse; exit 0 found, 1 nothing found, 2 a pattern it cannot take\n"
                "       orvanel --help | --version\n"
                "environment: ORVANEL_TODAY=YYYY-MM-DD  the day /today and --today take as today\n");
}

// Sends the running reader the request to close; it saves its settings on the way out.
int CloseRunningReader()
{
    WindowHandle running = FindWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE);
    if (running == nullptr) {
        std::fprintf(stderr, "orvanel: no reader is running\n");
        return EXIT_NONE_RUNNING;
    }
    SendMessage(running, MSG_CLOSE_READER, 0, 0);
    ReleaseFoundWindow(running);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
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
    std::u16string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') {
            std::fprintf(stderr, "orvanel: unknown option %s\n", argv[i]);
            PrintUsage();
            return EXIT_USAGE;
        }
        commandLine += (i > 1 ? u" " : u"") + Utf8ToUtf16(argv[i]);
    }
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    PlatformApplication application(argc, argv);
    return ReaderMain(&program, commandLine, SW_SHOWNORMAL);
}
