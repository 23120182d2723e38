// The collections against a plain model of them, at random. CI runs a few fixed seeds; any other run is
// asked for through the environment:
//     TOLVAN_SEEDS=100-109 TOLVAN_STEPS=100000 wine test_abuse.exe --gtest_filter=Collections*
// A difference prints the seed and the last steps, and, where the run was short and TOLVAN_SHRINK is not 0,
// the fewest steps found that still show it. A crash prints the seed and the last steps before the process
// ends.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "abuse/GridAgainstModel.h"

namespace tolvan {
namespace {

constexpr unsigned kSeeds = 6;
constexpr long kSteps = 8'000;
constexpr size_t kShrinkable = 20'000;  // Steps that are run again, many times, to find fewer.
constexpr size_t kLastSteps = 12;

long FromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : otherwise;
}

// The seed and the last steps, for a crash to print.
struct Recorder {
    unsigned Seed = 0;
    std::array<std::string, kLastSteps> Last;
    size_t Steps = 0;

    void Print(FILE* out) const {
        std::fprintf(out, "seed %u, %zu steps; the last:\n", Seed, Steps);
        for (size_t step = Steps > kLastSteps ? Steps - kLastSteps : 0; step < Steps; ++step)
            std::fprintf(out, "  %zu: %s\n", step, Last[step % kLastSteps].c_str());
        std::fflush(out);
    }
};

Recorder g_Recorder;

LONG WINAPI PrintOnCrash(EXCEPTION_POINTERS*) {
    g_Recorder.Print(stdout);
    return EXCEPTION_CONTINUE_SEARCH;
}

void PrintOnAbort(int) { g_Recorder.Print(stdout); }

// A step and what the comparison after it finds. A grid of few properties is compared after every step, and
// whole where its lists are short too.
std::string Check(GridAgainstModel& grid, const Step& step, size_t index) {
    std::string difference = grid.Apply(step);
    const plain::Grid& model = grid.Model();
    const bool small = model.Properties.size() < 50;
    if (difference.empty() && (small || index % 16 == 0))
        difference = grid.Compare((small && model.Entries() < 200) || index % 4'096 == 0);
    return difference;
}

bool Fails(const std::vector<Step>& steps) {
    GridAgainstModel grid;
    for (size_t index = 0; index < steps.size(); ++index) {
        if (!Check(grid, steps[index], index).empty()) return true;
    }
    return false;
}

// Leaves out ever smaller runs of steps while the difference stays, for a while.
std::vector<Step> Shrink(std::vector<Step> steps) {
    const ULONGLONG end = GetTickCount64() + 30'000;
    for (size_t length = steps.size() / 2; length > 0 && GetTickCount64() < end; length /= 2) {
        for (size_t first = 0; first + length <= steps.size() && GetTickCount64() < end;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<ptrdiff_t>(first),
                        fewer.begin() + static_cast<ptrdiff_t>(first + length));
            if (Fails(fewer)) {
                steps = std::move(fewer);
            } else {
                first += length;
            }
        }
    }
    return steps;
}

std::string Listed(const std::vector<Step>& steps) {
    std::string text;
    for (const Step& step : steps) text += "  " + Describe(step) + '\n';
    return text;
}

void RunSeed(unsigned seed, size_t count, bool shrink) {
    g_Recorder = {seed};
    StepMaker maker(seed);
    std::vector<Step> steps;
    GridAgainstModel grid;
    for (size_t index = 0; index < count; ++index) {
        const Step step = maker.Next(grid.Model());
        g_Recorder.Last[index % kLastSteps] = Describe(step);
        g_Recorder.Steps = index + 1;
        if (shrink) steps.push_back(step);
        const std::string difference = Check(grid, step, index);
        if (difference.empty()) continue;
        g_Recorder.Print(stdout);
        ADD_FAILURE() << "seed " << seed << ", step " << index << ": " << difference
                      << (shrink ? "\nthe same with fewer steps:\n" + Listed(Shrink(steps)) : "");
        return;
    }
}

TEST(CollectionsAgainstAPlainModel, AnswerAsTheModelDoesAtEveryStep) {
    SetUnhandledExceptionFilter(PrintOnCrash);
    std::signal(SIGABRT, PrintOnAbort);
    const auto first = static_cast<unsigned>(FromEnvironment("TOLVAN_SEEDS", 1));
    unsigned last = first + kSeeds - 1;
    if (const char* seeds = std::getenv("TOLVAN_SEEDS")) {
        const char* dash = std::strchr(seeds, '-');
        last = dash ? static_cast<unsigned>(std::strtoul(dash + 1, nullptr, 10)) : first;
    }
    const auto count = static_cast<size_t>(FromEnvironment("TOLVAN_STEPS", kSteps));
    const bool shrink = FromEnvironment("TOLVAN_SHRINK", 1) != 0 && count <= kShrinkable;
    for (unsigned seed = first; seed <= last && !HasFailure(); ++seed) RunSeed(seed, count, shrink);
}

}  // namespace
}  // namespace tolvan
