// Times the registered grid beside the system's list view and bare GDI. Only ratios within one run mean
// anything. Ends with exit code 2 when a row misses its bound.
#include <windows.h>

#include <psapi.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "TolvanPropertyList.h"
#include "bench/QuietSink.h"
#include "bench/Removal.h"
#include "bench/Report.h"
#include "bench/UserActions.h"
#include "bench/Yardsticks.h"

namespace tolvan::bench {
namespace {

// Scripts look each name up before each call; compiled hosts once, or bind early.
enum class Binding { kNamesOnce, kNamesEachCall, kEarly };
// Form hosts connect a sink, which hears every event, also those that the form does nothing with.
enum class Sink { kNone, kQuiet };

// The ways of filling a grid, each timed in a grid of its own, with the most that it may take of the list
// view's fill. A sink costs the same bound as none: the list view has its notifications too.
struct FillWay {
    const char* Row;
    Binding Binding;
    Sink Sink;
    double Bound;
};

// Row is also the key under which Results keeps a time, so two entries with one text would merge.
// The two references below pick their entries by index and depend on this order.
constexpr FillWay kFills[] = {
    {"Add and Update", Binding::kNamesOnce, Sink::kNone, 0.5},
    {"the same, names each call", Binding::kNamesEachCall, Sink::kNone, 0.6},
    {"early-bound the same", Binding::kEarly, Sink::kNone, 0.25},
    {"Add and Update, a sink", Binding::kNamesOnce, Sink::kQuiet, 0.5},
    {"names each call, a sink", Binding::kNamesEachCall, Sink::kQuiet, 0.6},
    {"early-bound, a sink", Binding::kEarly, Sink::kQuiet, 0.25},
};
constexpr const FillWay& kPlainFill = kFills[0];
constexpr const FillWay& kSinkFill = kFills[3];

void PrintHeader() {
    std::printf(
        "The %d-bit library. Each time is the best of %d rounds in this run, and each round fills new\n"
        "controls, the grid's and the list view's alike, so that no figure rests on the first fill of the\n"
        "process. A time includes the messages that the work leaves behind.\n"
        "  Add and Update: Categories.Add for each category, Properties.Add for each property late-bound,\n"
        "    with the member's number looked up once, then Update; names each call: looked up by name\n"
        "    before each call, as scripts do; early-bound: through the grid's own interface\n"
        "  a sink: the same with an event sink connected that does nothing, as form hosts connect one\n"
        "  the list view's fill: inserting each row and setting its second text, with redrawing off\n"
        "  wheel step and repaint: the median of 200 notches, ten down and ten up, each with its paint;\n"
        "    the list view's repaint: the median of 200 repaints of the whole list\n"
        "  save, read, INI export, INI import: the grid's method with a file in the temporary folder, in\n"
        "    the grid that Add and Update filled; read clears the grid, reads and updates; INI import gives\n"
        "    every property its value again\n"
        "  Clear: Properties.Clear of that grid\n",
        static_cast<int>(sizeof(void*) * CHAR_BIT), kRounds);
}

// The working set counts pages in physical memory, so a difference of two readings covers whatever
// the process touched in between. As a double it can go below zero, where SIZE_T would wrap round.
double BytesInUse() {
    PROCESS_MEMORY_COUNTERS memory{sizeof memory};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize);
}

// In half a second.
int CountTimerTicks() {
    int ticks = 0;
    MSG message;
    // Messages are dispatched as well as counted, since the grid's own timer code must run if it
    // is to notice that the pointer has left.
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

// One grid on the form, in one order and for a fixed number of rows. It starts empty, and the
// methods work on whatever the calls before them left in it.
class GridRun {
public:
    GridRun(host::Form& form, cOrderStyle order, int rows, Sink sink = Sink::kNone)
        : m_Order(order), m_Rows(rows), m_Categories(order == cCategorical ? rows / 100 : 0) {
        if (!m_Grid) throw Failure(kCannotCreateObject);
        m_Site = form.Embed(m_Grid.Dispatch(), kBounds, {.Listen = false});
        if (sink == Sink::kQuiet) QuietSink::Connect(m_Grid.Dispatch());
        m_Grid.Put(L"OrderStyle", order);
        m_Grid.Put(L"ShowDescription", false);
    }
    // Closes the site while m_Grid still holds the control, since the members are released only
    // after this body.
    ~GridRun() { m_Site->Close(); }
    GridRun(const GridRun&) = delete;
    GridRun& operator=(const GridRun&) = delete;

    // Adds the categories, then the properties that name them by key, and ends with Update, so
    // that a timed fill includes it. In alphabetical order m_Categories is 0 and no category is
    // added.
    void Fill(Binding binding = Binding::kNamesOnce) const {
        const LateBound categories(m_Grid.Get(L"Categories"));
        std::vector<Variant> keys;
        for (int i = 0; i < m_Categories; ++i) {
            const Variant& key = keys.emplace_back(L"c" + std::to_wstring(i));
            categories.Call(L"Add", {key, key});
        }
        // Without this entry, row % keys.size() would divide by zero in both ways of adding; with
        // it, each property passes its category as missing.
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
        // The rows are dealt to the categories in turn: with 1,000 keys, row 1,234 gets keys[234].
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
            // Declared inside the loop, so that the reference to each new property is given back
            // before the next Add.
            ComPtr<_Property> added;
            Check(properties->Add(name.bstrVal, name.bstrVal, value, missing, cActionEdit,
                                  keys[row % keys.size()], nullptr, added.GetAddressOf()));
        }
    }

    // As many late-bound calls as Fill makes, of a member that does next to nothing.
    void CallInVain() const {
        // Measure runs this before its fill: Exist then looks in an empty grid, and what is timed
        // is mostly the call.
        const LateBound properties(m_Grid.Get(L"Properties"));
        const DISPID exist = properties.Find(L"Exist");
        for (int row = 0; row < m_Rows; ++row) properties.Call(exist, {TextsOf(row).Name});
    }

    void LookUpNames() const {
        const LateBound properties(m_Grid.Get(L"Properties"));
        for (int row = 0; row < m_Rows; ++row) properties.Find(L"Add");
    }

    double TimeFill(Binding binding) const {
        return Time([&] { Fill(binding); });
    }

    // Ten steps down and ten up, again and again, so that a short list moves at every step too.
    double WheelStep() const {
        HWND window = m_Site->Window();
        int steps = 0;
        int scrolls = 0;
        m_Site->Events().Connect(m_Grid.Dispatch());
        m_Site->Events().On[L"Scroll"] = [&](auto) { ++scrolls; };
        const double time = TimeTypical([&] {
            // Steps 0 to 9 give 0 and turn the wheel down, 10 to 19 give 1 and turn it up, 20 to
            // 29 turn it down again.
            const int notch = steps++ / 10 % 2 == 0 ? -WHEEL_DELTA : WHEEL_DELTA;
            SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, notch), 0);
        });
        m_Site->Events().On.clear();
        // One Scroll event is expected for each notch. A notch that moved nothing would be quick
        // and make the median look better than it is.
        if (scrolls != steps) throw Failure(kInternalError, L"The wheel did not move the list");
        return time;
    }

    // The pointer first rests on a category's glyph, which starts the timer that watches for it to leave.
    void PrintTimerTicks(Report& report) const {
        m_Grid.Put(L"OfficeButtons", true);
        m_Grid.Call(L"Update");
        RECT grid{};
        // GetWindowRect answers in screen coordinates, which SetCursorPos takes. The count with
        // the pointer on the glyph shows that the timer runs and is counted; without it, 0 ticks
        // while idle would prove little.
        GetWindowRect(m_Site->Window(), &grid);
        SetCursorPos(grid.left + 7, grid.top + 7);
        const int hovering = CountTimerTicks();
        SetCursorPos(grid.right + 100, grid.bottom);
        CountTimerTicks();  // It takes a tick to notice.
        report.Figure("timer ticks while idle", CountTimerTicks(), "ticks", 0);
        report.Note(std::to_string(hovering) + " ticks in the same time with the pointer on a glyph");
    }

    // Runs a method that takes a path and answers whether it succeeded; false becomes a failure.
    // The four methods share one file, so a reading one must follow the one that writes its
    // format.
    double File(const wchar_t* method) const {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / L"TolvanBench.tmp";
        return Time([&] {
            if (!m_Grid.Call(method, {Variant(path.wstring())}).ToBool()) throw Failure(kDeviceError);
        });
    }

    // The plain fill, and what follows it in the grid that it filled.
    void Measure(Results& results) const {
        // The order matters: the two probes want an empty grid, the wheel needs rows, a read needs
        // the file that the step before it wrote, and Clear comes last since it takes the
        // properties away.
        results.Keep("binding", m_Rows, Time([&] { CallInVain(); }));
        results.Keep("names", m_Rows, Time([&] { LookUpNames(); }));
        results.Keep(kPlainFill.Row, m_Rows, TimeFill(kPlainFill.Binding));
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
    // One for each 100 rows in categorized order, so 100 rows give 1 and 10,000 give 100; 0 in
    // alphabetical order.
    int m_Categories;
    LateBound m_Grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
    ComPtr<host::Site> m_Site;
};

// One round of one order: every size, every fill in a grid of its own, and the yardsticks once.
void MeasureRound(host::Form& form, cOrderStyle order, Results& results) {
    // 100, 10,000 and 100,000 rows: the largest is set against the list view, and the smaller two
    // show in Print how the grid's own times grow.
    for (const int rows : {100, kMany / 10, kMany}) {
        for (const FillWay& fill : kFills) {
            if (&fill == &kPlainFill) continue;  // Measure fills its own grid.
            results.Keep(fill.Row, rows, GridRun(form, order, rows, fill.Sink).TimeFill(fill.Binding));
        }
        GridRun(form, order, rows).Measure(results);
    }
    const ListViewTimes list = TimeListView(form, kMany);
    results.Keep("list fill", kMany, list.Fill);
    results.Keep("list repaint", kMany, list.Repaint);
    results.Keep("bare", kMany, TimeBareGdi(form));
}

// Reads back by the texts and row counts that MeasureRound and Measure kept. Of throws for a pair
// that was never kept, so a text changed there must be changed here too.
void Print(const Results& r, Report& report) {
    const double listFill = r.Of("list fill", kMany);
    for (const FillWay& fill : kFills)
        report.Ratio(fill.Row, r.Of(fill.Row, kMany), "the list view's fill", listFill, fill.Bound);
    for (const FillWay* fill : {&kPlainFill, &kSinkFill}) {
        // Ten times the rows may take at most 15 times as long. A cost in step with the rows gives
        // about 10, one that grows with their square about 100.
        report.Ratio(fill->Row, r.Of(fill->Row, kMany), "our own with 10,000", r.Of(fill->Row, kMany / 10),
                     15);
    }
    report.Ratio("wheel step and repaint", r.Of("wheel", kMany), "the list view's repaint",
                 r.Of("list repaint", kMany), 0.5);
    // 1,000 times the rows may add only half to a wheel step, so its cost must hardly depend on
    // the length of the list.
    report.Ratio("wheel step and repaint", r.Of("wheel", kMany), "our own with 100", r.Of("wheel", 100), 1.5);
    for (const char* work : {"save", "read", "INI export", "INI import", "Clear"})
        report.Ratio(work, r.Of(work, kMany), "our own with 10,000", r.Of(work, kMany / 10), 15);
    char note[160];
    std::snprintf(note, sizeof note,
                  "as many late-bound calls that do nothing take %.2f ms, as many look-ups of a name %.2f ms",
                  r.Of("binding", kMany), r.Of("names", kMany));
    report.Note(note);
    std::snprintf(note, sizeof note, "bare GDI draws and copies the same rows in %.2f ms",
                  r.Of("bare", kMany));
    report.Note(note);
}

// Needs an unfilled grid of kMany rows, since the growth is divided by that number. The categories
// and the Update count too: a growth of 60,000,000 bytes is 600 a property, just the bound.
void PrintMemoryPerProperty(const GridRun& run, Report& report) {
    const double before = BytesInUse();
    run.Fill();
    report.Figure(std::string("memory per property, ") + run.OrderName(), (BytesInUse() - before) / kMany,
                  "bytes", 600);
}

void Run(Report& report) {
    PrintHeader();
    const auto form = Make<host::Form>(L"Benchmark", kBounds.right, kBounds.bottom);
    // Builds all the texts now, so that neither the first memory reading nor the first timing
    // includes them.
    TextsOf(0);
    {
        // First, while the heap has nothing to reuse; the first grid stays, so the second finds nothing
        // either.
        report.Heading("100,000 properties with short texts, and an idle grid");
        const GridRun categorized(*form.Get(), cCategorical, kMany);
        PrintMemoryPerProperty(categorized, report);
        categorized.PrintTimerTicks(report);
        PrintMemoryPerProperty(GridRun(*form.Get(), cAlphabetical, kMany), report);
    }
    for (const cOrderStyle order : {cAlphabetical, cCategorical}) {
        // New for each order: the keys hold only the work and the rows, so one shared store would
        // mix the times of the two orders.
        Results results;
        for (int round = 0; round < kRounds; ++round) MeasureRound(*form.Get(), order, results);
        report.Heading(std::string("100,000 properties, ") + OrderName(order));
        Print(results, report);
    }
    PrintRemovals(*form.Get(), report);
    report.Heading("1,000,000 properties, as a user acts on them");
    for (const Comparison& row : CompareUserActions(*form.Get()))
        report.Ratio(row.Work, row.Ours, row.Yardstick, row.Theirs, row.Bound);
    form->Close();
}

}  // namespace
}  // namespace tolvan::bench

// Exit code 1 stands for a failure that stopped the bench; 0 and 2 come from Report::Close. Run's
// local objects are gone when Attempt returns, before OleUninitialize.
int wmain() {
    OleInitialize(nullptr);
    // Unbuffered, so that each line shows as soon as it is printed, and stays if the process dies
    // later.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    tolvan::bench::Report report;
    const auto failure = tolvan::Attempt([&] { tolvan::bench::Run(report); });
    if (failure)
        std::fprintf(stderr, "bench: error %ld: %ls\n", failure->Number, failure->Description.c_str());
    OleUninitialize();
    return failure ? 1 : report.Close();
}
