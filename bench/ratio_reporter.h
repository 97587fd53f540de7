#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, followed by the CPU time of each of our benchmarks over its peer's: the
// goals are ratios measured in one run, since absolute times on a shared machine say little.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string ours;
        std::string peer;
        // The peer runs in other processes and reports its own CPU time as manual time.
        bool peerManualTime = false;
    };

    explicit RatioReporter(std::vector<Pair> pairs) : ConsoleReporter(OO_Tabular), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                cpuTimes_[run.benchmark_name()] = run.GetAdjustedCPUTime();
                manualTimes_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one line a pair whose both halves ran.
    void PrintRatios() const
    {
        for (const Pair& pair : pairs_) {
            const std::map<std::string, double>& peerTimes = pair.peerManualTime ? manualTimes_ : cpuTimes_;
            auto ours = cpuTimes_.find(pair.ours);
            auto peer = peerTimes.find(pair.peer);
            if (ours != cpuTimes_.end() && peer != peerTimes.end() && peer->second > 0) {
                std::printf("%-36s %.3f x %s\n", pair.ours.c_str(), ours->second / peer->second, pair.peer.c_str());
            }
        }
    }

private:
    std::vector<Pair> pairs_;
    std::map<std::string, double> cpuTimes_;
    std::map<std::string, double> manualTimes_;
};
