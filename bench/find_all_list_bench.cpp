// The Find All dialog listing every hit of the Name and drawing the list, against opening
// "Choose Section" and drawing it: both real dialogs of the reader on Qt's offscreen platform,
// timed in one run. Drawing is the synchronous repaint UpdateWindow asks for, the same call for
// all. Timed twice: with the search (what Return in the pattern edit costs), and with the hits
// already found, the list's own share.
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/offscreen.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "search/find_all_dialog.h"
#include "search/search_engine.h"
#include "shell/index_dialog.h"
#include "state/app_state.h"
#include "store/records.h"

namespace {

constexpr int THE_NAME_HITS = 782;
// The edit holds its text in display order, as typing leaves it there.
const std::u16string THE_NAME_DISPLAY_ORDER = u"הוהי";
constexpr int32_t FONT_SIZE = 16;
// Proverbs 3: the index opens along the path to it, as it does for the chapter being read.
constexpr uint16_t CURRENT_ARTICLE = 153;

const ResourceModule& Program()
{
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    return program;
}

void SetUpReader()
{
    appState.instance = &Program();
    appState.flags = DEFAULT_FLAGS;
    appState.font.fontSize = FONT_SIZE;
    appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
    FindFirstHebrewFace(appState.font.faceName, FACE_NAME_CAPACITY);
    appState.searchOptions = DEFAULT_SEARCH_OPTIONS;
    appState.currentArticle = CURRENT_ARTICLE;
}

// The Find All dialog, shown and exposed, so that UpdateWindow draws its list; null when it
// cannot be made.
WindowHandle OpenExposedFindAllDialog()
{
    WindowHandle dialog = OpenFindAllDialog(nullptr);
    DeliverWaitingMessages();
    return dialog;
}

// Types the Name into the pattern edit and presses Return there; false when the list then does
// not hold its hits.
bool ListTheName(WindowHandle dialog)
{
    SetFocus(GetDlgItem(dialog, FIND_PATTERN_EDIT_ID));
    SetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, THE_NAME_DISPLAY_ORDER);
    SendMessage(dialog, MSG_COMMAND, IDOK_COMMAND, 0);
    return ListBoxGetCount(dialog, HIT_LIST_ID) == THE_NAME_HITS;
}

void BM_ListTheNameAndDraw(benchmark::State& state)
{
    SetUpReader();
    WindowHandle dialog = OpenExposedFindAllDialog();
    if (dialog == nullptr) {
        state.SkipWithError("no Find All dialog");
        return;
    }
    for (auto _ : state) {
        const bool listed = ListTheName(dialog);
        UpdateWindow(dialog);
        if (!listed) {
            state.SkipWithError("an unexpected number of listed hits");
            break;
        }
    }
    CloseFindAllDialog();
}
BENCHMARK(BM_ListTheNameAndDraw)->Unit(benchmark::kMillisecond);

void BM_ListFoundHitsAndDraw(benchmark::State& state)
{
    SetUpReader();
    WindowHandle dialog = OpenExposedFindAllDialog();
    if (dialog == nullptr || !ListTheName(dialog)) {
        state.SkipWithError("no Find All dialog listing the Name");
        CloseFindAllDialog();
        return;
    }
    // The pattern as the edit's Return stored it.
    const std::vector<ListedHit> found = FindListedHits(appState.searchString, appState.searchOptions);
    for (auto _ : state) {
        ListFoundHits(found);
        UpdateWindow(dialog);
        if (ListBoxGetCount(dialog, HIT_LIST_ID) != THE_NAME_HITS) {
            state.SkipWithError("an unexpected number of listed hits");
            break;
        }
    }
    CloseFindAllDialog();
}
BENCHMARK(BM_ListFoundHitsAndDraw)->Unit(benchmark::kMillisecond);

// The index dialog's own procedure; once it has started, the dialog is shown, exposed as the
// Find All dialog is, drawn and ended.
intptr_t DrawnOnceIndexProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    intptr_t result = IndexDialogProc(dialog, message, wParam, lParam);
    if (message == MSG_INIT_DIALOG) {
        ShowWindow(dialog, SW_SHOW);
        DeliverWaitingMessages();
        UpdateWindow(dialog);
        EndDialog(dialog, IDCANCEL_COMMAND);
    }
    return result;
}

void BM_OpenChooseSectionAndDraw(benchmark::State& state)
{
    SetUpReader();
    for (auto _ : state) {
        IndexDialogState index{};
        index.dialogFont = &appState.font;
        index.chosenArticle = CURRENT_ARTICLE;
        intptr_t ended = DialogBoxParam(appState.instance, INDEX_DIALOG_ID, nullptr, DrawnOnceIndexProc,
                                        reinterpret_cast<intptr_t>(&index));
        if (ended != IDCANCEL_COMMAND) {
            state.SkipWithError("the index dialog did not run");
            break;
        }
    }
}
BENCHMARK(BM_OpenChooseSectionAndDraw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PlatformApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({RatioReporter::Pair{"BM_ListTheNameAndDraw", "BM_OpenChooseSectionAndDraw"},
                            RatioReporter::Pair{"BM_ListFoundHitsAndDraw", "BM_OpenChooseSectionAndDraw"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
