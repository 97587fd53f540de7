// Find All over the whole book against its floor, decompressing every chapter (the book is stored
// compressed), and against GNU grep -o over the same verses in UTF-8. grep runs as a child
// process; its time is the CPU time the kernel reports for it (getrusage of the children) less
// that of the same grep over an empty file, so that neither process start nor pattern compiling
// is counted. Our own benchmarks report their CPU time; the ratios compare CPU with CPU.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/ratio_reporter.h"
#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "search/find_all.h"
#include "search/search_engine.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/records.h"

extern char** environ;

namespace {

constexpr int THE_NAME_HITS = 782;
// Typed in reading order and reversed into display order, as the command line does.
const std::u16string THE_NAME = u"יהוה";
const std::u16string FOUND_NOWHERE = u"אאאאאא";
constexpr double MICROSECONDS = 1e-6;

std::vector<uint8_t> Stored(const std::u16string& reading)
{
    std::u16string display(reading.rbegin(), reading.rend());
    std::vector<uint8_t> pattern(SEARCH_STRING_CAPACITY);
    StorePattern(display.c_str(), FONT_ASCII_BASE_UNICODE, pattern.data());
    return pattern;
}

void FindAllBench(benchmark::State& state, const std::u16string& reading, int expected)
{
    appState.instance = &BOOK_MODULE;
    std::vector<uint8_t> pattern = Stored(reading);
    for (auto _ : state) {
        int hits = FindAll(pattern.data(), DEFAULT_SEARCH_OPTIONS, [](const uint8_t*, const FoundHit& hit) {
            benchmark::DoNotOptimize(hit.hitOffset);
        });
        if (hits != expected) {
            state.SkipWithError("an unexpected number of hits");
            return;
        }
    }
}

void BM_FindAllTheName(benchmark::State& state) { FindAllBench(state, THE_NAME, THE_NAME_HITS); }
BENCHMARK(BM_FindAllTheName)->Unit(benchmark::kMillisecond);

void BM_FindAllFindingNothing(benchmark::State& state) { FindAllBench(state, FOUND_NOWHERE, 0); }
BENCHMARK(BM_FindAllFindingNothing)->Unit(benchmark::kMillisecond);

void BM_DecompressWholeBook(benchmark::State& state)
{
    appState.instance = &BOOK_MODULE;
    for (auto _ : state) {
        for (int number = 1; number <= ARTICLE_COUNT; ++number) {
            uint8_t* text = LoadArticle(number, nullptr);
            benchmark::DoNotOptimize(text);
            std::free(text);
        }
    }
}
BENCHMARK(BM_DecompressWholeBook)->Unit(benchmark::kMillisecond);

// Every verse of the book, one a line, in reading order and UTF-8: what Find All searches.
std::string BookVersesFile()
{
    appState.instance = &BOOK_MODULE;
    std::string all;
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        uint32_t length = 0;
        uint8_t* text = LoadArticle(number, nullptr, &length);
        // Every verse holds a space: " " finds every verse, once for each of its spaces.
        uint8_t space[] = {' ', 0};
        const uint8_t* last = nullptr;
        FindAllInArticle(text, length, static_cast<uint16_t>(number), space, {false, false},
                         [&all, &last](const uint8_t* article, const FoundHit& hit) {
                             if (hit.record != last) {
                                 all += Utf16ToUtf8(VerseLineOfHit(article, hit).text) + '\n';
                                 last = hit.record;
                             }
                         });
        std::free(text);
    }
    std::string path = std::string(P_tmpdir) + "/orvanel-find-all-bench-XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0 || write(fd, all.data(), all.size()) != static_cast<ssize_t>(all.size())) {
        std::perror("orvanel: the verses' file");
        std::exit(1);
    }
    close(fd);
    std::printf("grep reads %zu bytes of verses from %s\n", all.size(), path.c_str());
    return path;
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * MICROSECONDS;
}

// The CPU seconds of one `grep -o PATTERN FILE` with its output thrown away; negative on failure.
double GrepSeconds(const std::string& pattern, const std::string& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string grep = "grep";
    std::string only = "-o";
    std::vector<char*> args = {grep.data(), only.data(), const_cast<char*>(pattern.c_str()),
                               const_cast<char*>(file.c_str()), nullptr};
    std::vector<std::string> variables = {"LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
    std::vector<char*> env = {variables[0].data(), variables[1].data(), nullptr};
    double before = ChildrenCpuSeconds();
    pid_t child = 0;
    int spawned = posix_spawnp(&child, "grep", &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return -1;
    }
    return ChildrenCpuSeconds() - before;
}

// Made on first use, removed when the program ends.
const std::string& VersesFile()
{
    static const struct Made {
        std::string path = BookVersesFile();
        ~Made() { unlink(path.c_str()); }
    } made;
    return made.path;
}

void GrepBench(benchmark::State& state, const std::u16string& reading)
{
    const std::string& file = VersesFile();
    const std::string pattern = Utf16ToUtf8(reading);
    for (auto _ : state) {
        double work = GrepSeconds(pattern, file);
        double start = GrepSeconds(pattern, "/dev/null");
        if (work < 0 || start < 0) {
            state.SkipWithError("grep did not run");
            return;
        }
        state.SetIterationTime(work > start ? work - start : 0);
    }
}

void BM_GrepTheName(benchmark::State& state) { GrepBench(state, THE_NAME); }
BENCHMARK(BM_GrepTheName)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GrepFindingNothing(benchmark::State& state) { GrepBench(state, FOUND_NOWHERE); }
BENCHMARK(BM_GrepFindingNothing)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({
        {"BM_FindAllTheName", "BM_DecompressWholeBook"},
        {"BM_FindAllFindingNothing", "BM_DecompressWholeBook"},
        {"BM_FindAllTheName", "BM_GrepTheName/manual_time", true},
        {"BM_FindAllFindingNothing", "BM_GrepFindingNothing/manual_time", true},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
