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
#include "bench/Removal.h"
#include "bench/UserActions.h"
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

const char* OrderName(cOrderStyle order) {
    return order == cAlphabetical ? "alphabetical" : "in 1,000 categories";
}

class GridRun {
public:
    GridRun(host::Form& form, cOrderStyle order, int rows)
        : m_Order(order), m_Rows(rows), m_Categories(order == cCategorical ? rows / 100 : 0) {
        if (!m_Grid) throw Failure(kCannotCreateObject);
        m_Site = form.Embed(m_Grid.Dispatch(), kBounds, {.Listen = false});
        m_Grid.Put(L"OrderStyle", order);
        m_Grid.Put(L"ShowDescription", false);
    }
    ~GridRun() { m_Site->Close(); }
    GridRun(const GridRun&) = delete;
    GridRun& operator=(const GridRun&) = delete;

    // Scripts look each name up before each call; compiled hosts once, or bind early.
    enum class Binding { kNamesOnce, kNamesEachCall, kEarly };

    void Fill(Binding binding = Binding::kNamesOnce) const {
        const LateBound categories(m_Grid.Get(L"Categories"));
        std::vector<Variant> keys;
        for (int i = 0; i < m_Categories; ++i) {
            const Variant& key = keys.emplace_back(L"c" + std::to_wstring(i));
            categories.Call(L"Add", {key, key});
        }
        if (keys.empty()) keys.push_back(Variant::Missing());
        if (binding == Binding::kEarly) {
            AddEarlyBound(keys);
        } else {
            AddLateBound(keys, binding == Binding::kNamesEachCall);
        }
        m_Grid.Call(L"Update");
    }

    void AddLateBound(const std::vector<Variant>& keys, bool findEachTime) const {
        const LateBound properties(m_Grid.Get(L"Properties"));
        const DISPID add = properties.Find(L"Add");
        for (int row = 0; row < m_Rows; ++row) {
            const auto& [name, value] = TextsOf(row);
            properties.Call(
                findEachTime ? properties.Find(L"Add") : add,
                {name, name, value, Variant::Missing(), Variant(cActionEdit), keys[row % keys.size()]});
        }
    }

    void AddEarlyBound(const std::vector<Variant>& keys) const {
        const ComPtr<_voDizevareVodi> grid = Query<_voDizevareVodi>(m_Grid.Dispatch());
        ComPtr<_Properties> properties;
        Check(grid->get_Properties(properties.GetAddressOf()));
        const Variant missing = Variant::Missing();
        for (int row = 0; row < m_Rows; ++row) {
            const auto& [name, value] = TextsOf(row);
            ComPtr<_Property> added;
            Check(properties->Add(name.bstrVal, name.bstrVal, value, missing, cActionEdit,
                                  keys[row % keys.size()], nullptr, added.GetAddressOf()));
        }
    }

    // As many late-bound calls as Fill makes, of a member that does next to nothing.
    void CallInVain() const {
        const LateBound properties(m_Grid.Get(L"Properties"));
        const DISPID exist = properties.Find(L"Exist");
        for (int row = 0; row < m_Rows; ++row) properties.Call(exist, {TextsOf(row).Name});
    }

    void LookUpNames() const {
        const LateBound properties(m_Grid.Get(L"Properties"));
        for (int row = 0; row < m_Rows; ++row) properties.Find(L"Add");
    }

    // Each fill needs an empty list, and clearing is timed on its own.
    double TimeFill(Binding binding) const {
        const double time = Time([&] { Fill(binding); });
        LateBound(m_Grid.Get(L"Properties")).Call(L"Clear");
        LateBound(m_Grid.Get(L"Categories")).Call(L"Clear");
        return time;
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
        results.Keep("names", m_Rows, Time([&] { LookUpNames(); }));
        results.Keep("early fill", m_Rows, TimeFill(Binding::kEarly));
        results.Keep("fill, names each call", m_Rows, TimeFill(Binding::kNamesEachCall));
        results.Keep("fill", m_Rows, Time([&] { Fill(); }));
        results.Keep("wheel", m_Rows, WheelStep());
        results.Keep("save", m_Rows, File(L"PropertiesSave"));
        results.Keep("read", m_Rows, File(L"PropertiesRead"));
        results.Keep("INI export", m_Rows, File(L"IniExport"));
        results.Keep("INI import", m_Rows, File(L"IniImport"));
        results.Keep("Clear", m_Rows, Time([&] { LateBound(m_Grid.Get(L"Properties")).Call(L"Clear"); }));
    }

    const char* OrderName() const { return bench::OrderName(m_Order); }

private:
    cOrderStyle m_Order;
    int m_Rows;
    int m_Categories;
    LateBound m_Grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
    ComPtr<host::Site> m_Site;
};

void PrintRatio(const std::string& work, double ours, const char* yardstick, double theirs, double bound) {
    std::printf("  %-22s %8.2f ms = %5.2f x %-24s (%8.2f ms)  at most %4.2f  %s\n", work.c_str(), ours,
                ours / theirs, yardstick, theirs, bound, ours / theirs <= bound ? "ok" : "MISSED");
}

void Print(const Results& r) {
    const double listFill = r.Of("list fill", kMany);
    PrintRatio("Add and Update", r.Of("fill", kMany), "the list view's fill", listFill, 0.5);
    PrintRatio("the same, names each", r.Of("fill, names each call", kMany), "the list view's fill", listFill,
               0.6);
    PrintRatio("early-bound the same", r.Of("early fill", kMany), "the list view's fill", listFill, 0.25);
    PrintRatio("Add and Update", r.Of("fill", kMany), "our own with 10,000", r.Of("fill", kMany / 10), 15);
    PrintRatio("wheel step and repaint", r.Of("wheel", kMany), "the list view's repaint",
               r.Of("list repaint", kMany), 0.5);
    PrintRatio("wheel step and repaint", r.Of("wheel", kMany), "our own with 100", r.Of("wheel", 100), 1.5);
    for (const char* work : {"save", "read", "INI export", "INI import", "Clear"}) {
        PrintRatio(work, r.Of(work, kMany), "our own with 10,000", r.Of(work, kMany / 10), 15);
    }
    std::printf(
        "  as many late-bound calls that do nothing take %.2f ms, as many look-ups of a name %.2f ms\n",
        r.Of("binding", kMany), r.Of("names", kMany));
    std::printf("  bare GDI draws and copies the same rows in %.2f ms\n", r.Of("bare", kMany));
}

void PrintMemoryPerProperty(const GridRun& run) {
    const double before = BytesInUse();
    run.Fill();
    std::printf("memory per property, short texts, %s: %.0f bytes, at most 600\n", run.OrderName(),
                (BytesInUse() - before) / kMany);
}

void Run() {
    std::printf("The %d-bit library\n", static_cast<int>(sizeof(void*) * CHAR_BIT));
    const auto form = Make<host::Form>(L"Benchmark", kBounds.right, kBounds.bottom);
    TextsOf(0);
    {
        // First, while the heap has nothing to reuse; the first grid stays, so the second finds nothing
        // either.
        const GridRun categorized(*form.Get(), cCategorical, kMany);
        PrintMemoryPerProperty(categorized);
        categorized.PrintTimerTicks();
        PrintMemoryPerProperty(GridRun(*form.Get(), cAlphabetical, kMany));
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
        std::printf("100,000 properties, %s:\n", OrderName(order));
        Print(results);
    }
    PrintRemovals(*form.Get());
    std::printf("1,000,000 properties, as a user acts on them:\n");
    for (const Comparison& row : CompareUserActions(*form.Get()))
        PrintRatio(row.Work, row.Ours, row.Yardstick.c_str(), row.Theirs, row.Bound);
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
