// The progress of a playback, from the counts of what arrived and the device's word on where it is.
#include <gtest/gtest.h>

#include <vector>

#include "module/vod/VodProgress.h"

namespace quorvex::test {
namespace {

struct Step {
    enum { Head, Data, Position, Rebase, SinceBase } what;
    uint64_t value;
    uint32_t percent;  // after the step
};

struct Case {
    const char* name;
    VodType type;
    VodProgress::Totals totals;
    std::vector<Step> steps;
};

TEST(ProgressTest, CountsFromTheBaseAndTheDevicesPosition) {
    const Case cases[] = {
        {"by name, the head counts",
         VodType::DownloadByName,
         {.size = 1000},
         {{Step::Head, 40, 4}, {Step::Data, 510, 55}, {Step::Data, 449, 99}, {Step::Data, 1, 99}}},
        {"by name, a position sets the base",
         VodType::PlayByName,
         {.size = 1000},
         {{Step::Data, 100, 10}, {Step::Position, 300, 30}, {Step::Data, 100, 40}}},
        {"by name without a total, the base stays",
         VodType::DownloadByName,
         {},
         {{Step::Data, 100, 0}, {Step::Position, 300, 0}}},
        {"by name, after a seek and a count set from outside",
         VodType::PlayByName,
         {.size = 1000},
         {{Step::Data, 500, 50}, {Step::Rebase, 70, 70}, {Step::Data, 100, 80}, {Step::SinceBase, 200, 90}}},
        {"by time, only data counts, and a position replaces the count",
         VodType::DownloadByTime,
         {.spanSize = 2000},
         {{Step::Head, 40, 0},
          {Step::Data, 500, 25},
          {Step::Position, 1000, 50},
          {Step::Data, 200, 60},
          {Step::Rebase, 10, 10},
          {Step::Data, 200, 20}}},
        {"by time, beyond 32 bits",
         VodType::PlayByTime,
         {.spanSize = uint64_t{100} << 32},
         {{Step::Position, uint64_t{40} << 32, 40}, {Step::Rebase, 50, 50}}},
        {"the extended form counts nothing",
         VodType::PlayExtended,
         {.size = 1000, .spanSize = 1000},
         {{Step::Data, 500, 0}, {Step::Position, 500, 0}}},
    };
    for (const Case& each : cases) {
        VodProgress progress(each.type);
        progress.SetTotals(each.totals);
        size_t index = 0;
        for (const Step& step : each.steps) {
            switch (step.what) {
            case Step::Head: progress.CountHead(static_cast<size_t>(step.value), 0, 0); break;
            case Step::Data: progress.CountData(static_cast<size_t>(step.value)); break;
            case Step::Position: progress.SetPosition(step.value); break;
            case Step::Rebase: progress.Rebase(static_cast<uint32_t>(step.value)); break;
            case Step::SinceBase: progress.SetBytesSinceBase(static_cast<uint32_t>(step.value)); break;
            }
            EXPECT_EQ(progress.Percent(0), step.percent) << each.name << ", step " << index;
            ++index;
        }
    }
}

}  // namespace
}  // namespace quorvex::test
