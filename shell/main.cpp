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
#include "shell/pdf_command.h"
#include "shell/render_command.h"
#include "shell/start_up.h"
#include "shell/today_command.h"
#include "state/app_state.h"
#include "store/places.h"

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
                "       orvanel --go PLACE         open at a place (\"משלי ג ה\", \"Ps 23:1-3\"), or send the\n"
                "                                  running reader there; exit 2 for a place it cannot read\n"
                "       orvanel --find PATTERN [--whole-words] [--exact-finals]\n"
                "               print every verse where PATTERN occurs (* any run, ? any one letter):\n"
                "               PLACE<TAB>verse; exit 0 found, 1 nothing found, 2 a pattern it cannot take\n"
                "       orvanel --pdf PLACE --out FILE.pdf\n"
                "               set a chapter, a run of verses or of chapters (\"תהלים כג-כד\") as the page\n"
                "               shows it into a PDF on the locale's paper; exit 1 not written, 2 a bad place\n"
                "       orvanel --help | --version\n"
                "environment: ORVANEL_TODAY=YYYY-MM-DD  the day /today and --today take as today\n");
}

// Sends the running reader the request to close; it saves its settings on the way out.
int CloseRunningReader()
{
    std::string why;
    WindowHandle running = FindWindow(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE, &why);
    if (running == nullptr && why.empty()) {
        std::fprintf(stderr, "orvanel: no reader is running\n");
        return EXIT_NONE_RUNNING;
    }
    if (running == nullptr) {
        std::fprintf(stderr, "orvanel: a running reader cannot be reached: %s\n", why.c_str());
        return EXIT_NOT_REACHED;
    }
    SendMessage(running, MSG_CLOSE_READER, 0, 0);
    bool answered = FoundWindowAnswered(running);
    ReleaseFoundWindow(running);
    if (!answered) {
        std::fprintf(stderr, "orvanel: %s\n", RUNNING_READER_SILENT);
        return EXIT_NOT_REACHED;
    }
    return 0;
}

// "--go PLACE": the place's words may come as one argument or several. A place that cannot be
// read ends here, before anything starts.
int GoToPlaceFromCommandLine(int argc, char** argv, ModuleHandle program)
{
    std::u16string typed;
    for (int i = 2; i < argc; ++i) {
        typed += (i > 2 ? u" " : u"") + Utf8ToUtf16(argv[i]);
    }
    appState.instance = program;
    Place place{};
    std::u16string error;
    if (!ParsePlace(typed, &place, &error)) {
        std::fprintf(stderr, "orvanel: --go: %s\n", Utf16ToUtf8(error).c_str());
        return EXIT_USAGE;
    }
    PlatformApplication application(argc, argv);
    return ReaderMain(program, u"", SW_SHOWNORMAL, &place);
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
    if (argc > 1 && std::strcmp(argv[1], "--pdf") == 0) {
        return RunPdfCommand(argc, argv);
    }
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    if (argc > 1 && std::strcmp(argv[1], "--go") == 0) {
        return GoToPlaceFromCommandLine(argc, argv, &program);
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
    PlatformApplication application(argc, argv);
    return ReaderMain(&program, commandLine, SW_SHOWNORMAL);
}
