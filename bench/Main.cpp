// Times the registered grid beside the system's list view and bare GDI. Only ratios within one run mean
// anything.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>

#include "TolvanPropertyList.h"
#include "bench/Yardsticks.h"

namespace tolvan::bench {
namespace {

constexpr int kRounds = 3;

// The best of all rounds, which is the one that the machine disturbed least.
class Results {
public:
    void Keep(const std::string& work, int rows, double value) {
        double& best = m_Best.try_emplace({work, rows}, value).first->second;
        best = std::min(best, value);
    }
    double Of(const std::string& work, int rows) const { return m_Best.at({work, rows}); }

private:
    std::map<std::pair<std::string, int>, double> m_Best;
};

double BytesInUse() {
    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize);
}

// In half a second.
int CountTimerTicks() {
    int ticks = 0;
    MSG message;
    for (const ULONGLONG end = GetTickCount64() + 500; GetTickCount64() < end; Sleep(1)) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ticks += message.message == WM_TIMER ? 1 : 0;
            DispatchMessageW(&message);
        }
    }
    return ticks;
}

class GridRun {
public:
    GridRun(host::Form& form, cOrderStyle order, int rows)
        : m_Rows(rows), m_Categories(order == cCategorical ? rows / 100 : 0) {
        if (!m_Grid) throw Failure(kCannotCreateObject);
        m_Site = form.Embed(m_Grid.Dispatch(), kBounds, {.Listen = false});
        m_Grid.Put(L"OrderStyle", order);
        m_Grid.Put(L"ShowDescription", false);
    }
    ~GridRun() { m_Site->Close(); }
    GridRun(const GridRun&) = delete;
    GridRun& operator=(const GridRun&) = delete;

    void Fill() const {
        const LateBound categories(m_Grid.Get(L"Categories"));
        const LateBound properties(m_Grid.Get(L"Properties"));
        std::vector<Variant> keys;
        for (int i = 0; i < m_Categories; ++i) {
            const Variant& key = keys.emplace_back(L"c" + std::to_wstring(i));
            categories.Call(L"Add", {key, key});
        }
        if (keys.empty()) keys.push_back(Variant::Missing());
        const DISPID add = properties.Find(L"Add");
        for (int row = 0; row < m_Rows; ++row) {
            const auto& [name, value] = TextsOf(row);
            properties.Call(
                add, {name, name, value, Variant::Missing(), Variant(cActionEdit), keys[row % keys.size()]});
        }
        m_Grid.Call(L"Update");
    }

    // As many late-bound calls as Fill makes, of a member that does next to nothing.
    void CallInVain() const {
        const LateBound properties(m_Grid.Get(L"Properties"));
        const DISPID exist = properties.Find(L"Exist");
        for (int row = 0; row < m_Rows; ++row) properties.Call(exist, {TextsOf(row).Name});
    }

    // Ten steps down and ten up, again and again, so that a short list moves at every step too.
    double WheelStep() const {
        HWND window = m_Site->Window();
        int steps = 0;
        int scrolls = 0;
        m_Site->Events().Connect(m_Grid.Dispatch());
        m_Site->Events().On[L"Scroll"] = [&](auto) { ++scrolls; };
        const double time = TimeTypical([&] {
            const int notch = steps++ / 10 % 2 == 0 ? -WHEEL_DELTA : WHEEL_DELTA;
            SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notch), 0);
        });
        m_Site->Events().On.clear();
        if (scrolls != steps) throw Failure(kInternalError, L"The wheel did not move the list");
        return time;
    }

    // The pointer first rests on a category's glyph, which starts the timer that watches for it to leave.
    void PrintTimerTicks() const {
        m_Grid.Put(L"OfficeButtons", true);
        m_Grid.Call(L"Update");
        RECT grid{};
        GetWindowRect(m_Site->Window(), &grid);
        SetCursorPos(grid.left + 7, grid.top + 7);
        const int hovering = CountTimerTicks();
        SetCursorPos(grid.right + 100, grid.bottom);
        CountTimerTicks();  // It takes a tick to notice.
        std::printf("timer ticks while idle: %d, at most 0 (%d with the pointer on a glyph)\n",
                    CountTimerTicks(), hovering);
    }

    double File(const wchar_t* method) const {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / L"TolvanBench.tmp";
        return Time([&] {
            if (!m_Grid.Call(method, {Variant(path.wstring())}).ToBool()) throw Failure(kDeviceError);
        });
    }

    void Measure(Results& results) const {
        results.Keep("binding", m_Rows, Time([&] { CallInVain(); }));
        results.Keep("fill", m_Rows, Time([&] { Fill(); }));
        results.Keep("wheel", m_Rows, WheelStep());
        results.Keep("save", m_Rows, File(L"PropertiesSave"));
        results.Keep("read", m_Rows, File(L"PropertiesRead"));
        results.Keep("INI export", m_Rows, File(L"IniExport"));
        results.Keep("INI import", m_Rows, File(L"IniImport"));
        results.Keep("Clear", m_Rows, Time([&] { LateBound(m_Grid.Get(L"Properties")).Call(L"Clear"); }));
    }

private:
    int m_Rows;
    int m_Categories;
    LateBound m_Grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
    ComPtr<host::Site> m_Site;
};

void PrintRatio(const std::string& work, double ours, const char* yardstick, double theirs, double bound) {
    std::printf("  %-22s %8.2f ms = %5.2f x %-24s (%8.2f ms)  at most %4.1f  %s\n", work.c_str(), ours,
                ours / theirs, yardstick, theirs, bound, ours / theirs <= bound ? "ok" : "MISSED");
}

void Print(const Results& r) {
    PrintRatio("Add and Update", r.Of("fill", kMany), "the list view's fill", r.Of("list fill", kMany), 0.5);
    PrintRatio("Add and Update", r.Of("fill", kMany), "our own with 10,000", r.Of("fill", kMany / 10), 15);
    PrintRatio("wheel step and repaint", r.Of("wheel", kMany), "the list view's repaint",
               r.Of("list repaint", kMany), 0.5);
    PrintRatio("wheel step and repaint", r.Of("wheel", kMany), "our own with 100", r.Of("wheel", 100), 1.5);
    for (const char* work : {"save", "read", "INI export", "INI import", "Clear"}) {
        PrintRatio(work, r.Of(work, kMany), "our own with 10,000", r.Of(work, kMany / 10), 15);
    }
    std::printf("  as many late-bound calls that do nothing take %.2f ms\n", r.Of("binding", kMany));
    std::printf("  bare GDI draws and copies the same rows in %.2f ms\n", r.Of("bare", kMany));
}

void Run() {
    std::printf("The %d-bit library\n", static_cast<int>(sizeof(void*) * CHAR_BIT));
    const auto form = Make<host::Form>(L"Benchmark", kBounds.right, kBounds.bottom);
    TextsOf(0);
    {
        // First, while the heap has nothing to reuse.
        const GridRun run(*form.Get(), cCategorical, kMany);
        const double before = BytesInUse();
        run.Fill();
        std::printf("memory per property: %.0f bytes, at most 1536\n", (BytesInUse() - before) / kMany);
        run.PrintTimerTicks();
    }
    for (const cOrderStyle order : {cAlphabetical, cCategorical}) {
        Results results;
        for (int round = 0; round < kRounds; ++round) {
            for (const int rows : {100, kMany / 10, kMany})
                GridRun(*form.Get(), order, rows).Measure(results);
            const ListViewTimes list = TimeListView(*form.Get(), kMany);
            results.Keep("list fill", kMany, list.Fill);
            results.Keep("list repaint", kMany, list.Repaint);
            results.Keep("bare", kMany, TimeBareGdi(*form.Get()));
        }
        std::printf("100,000 properties, %s:\n",
                    order == cAlphabetical ? "alphabetical" : "in 1,000 categories");
        Print(results);
    }
    form->Close();
}

}  // namespace
}  // namespace tolvan::bench

int wmain() {
    OleInitialize(nullptr);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const auto failure = tolvan::Attempt(tolvan::bench::Run);
    if (failure)
        std::fprintf(stderr, "bench: error %ld: %ls\n", failure->Number, failure->Description.c_str());
    OleUninitialize();
    return failure ? 1 : 0;
}
