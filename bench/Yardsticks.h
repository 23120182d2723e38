#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "host/Form.h"
#include "platform/base/Owned.h"
#include "platform/gdi/Surface.h"

namespace tolvan::bench {

inline constexpr RECT kBounds{0, 0, 400, 480};
inline constexpr int kMany = 100'000;
// Each figure is the best of as many rounds, each in new controls.
inline constexpr int kRounds = 3;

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

// Milliseconds for the work and the messages that it causes.
double Time(const std::function<void()>& work);
// The median of many runs of a short step: a mean would be decided by the few that the machine interrupts.
double TimeTypical(const std::function<void()>& step);

struct RowTexts {
    Variant Name;
    Variant Value;
};

// All are made at the first call, so that no one is timed for it. The names come in no order.
const RowTexts& TextsOf(int row);

struct ListViewTimes {
    double Fill;
    double Repaint;
};

// The system's list view in report mode, with two columns and grid lines, in the form's font.
class ListView {
public:
    explicit ListView(host::Form& form);
    HWND Window() const { return m_Window.get(); }
    // The grid's rows, with redraw off as a host fills it.
    void Fill(int rows) const;

private:
    Surface m_Font;
    Owned<HWND, DestroyWindow> m_Window;
};

ListViewTimes TimeListView(host::Form& form, int rows);
// The same rows drawn into a bitmap and copied to the window.
double TimeBareGdi(host::Form& form);

}  // namespace tolvan::bench
