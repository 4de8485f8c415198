#include "platform/system/window_filter.h"

#include "platform/system/system_objects.h"
#include "platform/system/window.h"

#include <algorithm>
#include <vector>

namespace {

struct InstalledFilter {
    int Id;
    HWND Window;
    WINDOWFILTERFN Fn;
    void* Context;
};

struct FilterState {
    std::vector<InstalledFilter> Filters; // oldest first
    int NextId = 1;
};

FilterState& WindowFilters()
{
    static constinit pfsys::TSystemObject<FilterState> state;
    return *state;
}

} // namespace

int InstallWindowFilter(HWND h, WINDOWFILTERFN Fn, void* Context) noexcept
{
    if (!Fn || !IsWindow(h))
        return 0;
    FilterState& s = WindowFilters();
    s.Filters.push_back(InstalledFilter{s.NextId, h, Fn, Context});
    return s.NextId++;
}

void RemoveWindowFilter(int Id) noexcept
{
    std::erase_if(WindowFilters().Filters, [Id](const InstalledFilter& f) { return f.Id == Id; });
}

namespace pfsys {

// A filter may remove itself or others, or install new ones, while it runs:
// each filter of the window at the start is asked only while it is still
// installed.
bool RunWindowFilters(HWND h, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result)
{
    std::vector<InstalledFilter>& filters = WindowFilters().Filters;
    if (filters.empty())
        return false;
    std::vector<int> ids;
    for (auto it = filters.rbegin(); it != filters.rend(); ++it)
        if (it->Window == h)
            ids.push_back(it->Id);
    for (int id : ids) {
        const auto it =
            std::find_if(filters.begin(), filters.end(), [id](const InstalledFilter& f) { return f.Id == id; });
        if (it == filters.end())
            continue;
        const InstalledFilter f = *it;
        if (f.Fn(f.Context, h, Msg, W, L, Result))
            return true;
    }
    return false;
}

void ForgetWindowFilters(HWND h)
{
    std::erase_if(WindowFilters().Filters, [h](const InstalledFilter& f) { return f.Window == h; });
}

} // namespace pfsys
