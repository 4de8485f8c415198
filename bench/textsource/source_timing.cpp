#include "source_timing.h"

#include "platform/classes/memory_stream.h"

#include <algorithm>

namespace {

constexpr int ReferenceLoads = 5;

} // namespace

double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

double Median(std::vector<double> Values)
{
    const auto middle = Values.begin() + std::ptrdiff_t(Values.size() / 2);
    std::nth_element(Values.begin(), middle, Values.end());
    return *middle;
}

void LoadSource(TCustomMemoSource& Source, const std::string& Text)
{
    TMemoryStream stream;
    stream.WriteBuffer(Text.data(), Integer(Text.size()));
    stream.SetPosition(0);
    Source.LoadFromStream(&stream);
}

double ReferenceLoadMs(const std::string& Text)
{
    std::vector<double> loads;
    for (int i = 0; i <= ReferenceLoads; ++i) {
        TCustomMemoSource source(nullptr);
        const auto start = TClock::now();
        LoadSource(source, Text);
        if (i > 0) // the first maps the memory
            loads.push_back(MsSince(start));
    }
    return Median(std::move(loads));
}
