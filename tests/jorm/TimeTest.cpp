/*
 * Tests calendar conversion, formatting, unit rounding and the clocks. Instants are in
 * microseconds, while JORM_LocalTime counts seconds. In the broken-down fields months and days of
 * the year start at 0 and years at 1900, but MakeLocalTime takes the month from 1 and the full
 * year.
 */
#include <gtest/gtest.h>

#include "jorm/TimeObjects.h"
#include "jorm/Wait.h"

namespace quorvex::test {
namespace {

std::string Format(std::string_view format, const JORM_TIME_EXP_T& fields) {
    char text[64];
    // The returned length bounds the string, so a failed format, which returns 0, gives an empty
    // one.
    return {text, JORM_Strftime(text, format, fields)};
}

TEST(Calendar, BreaksInstantsDownAndBack) {
    // Weekdays count from Sunday as 0. March 1 is day 31 + 29 = 60 in leap year 2012 but 59 in
    // 2013 and in 2100, which is no leap year. 2147483648 is one second past a signed 32-bit
    // count.
    const struct {
        int64_t seconds;
        const char* text;
        int weekDay, yearDay;
    } cases[] = {
        {0, "1970-01-01 00:00:00", 4, 0},           {951825600, "2000-02-29 12:00:00", 2, 59},
        {1330560000, "2012-03-01 00:00:00", 4, 60}, {1362096000, "2013-03-01 00:00:00", 5, 59},
        {2147483648, "2038-01-19 03:14:08", 2, 18}, {4107542400, "2100-03-01 00:00:00", 1, 59},
    };
    for (const auto& [seconds, text, weekDay, yearDay] : cases) {
        const JORM_TIME_T time = JORM_TimeFromSec(seconds) + 250;
        const JORM_TIME_EXP_T fields = JORM_ExpTimeGmt(time);
        EXPECT_EQ(Format("%Y-%m-%d %T", fields), text);
        EXPECT_EQ(std::tuple(fields.microsecond, fields.weekDay, fields.yearDay),
                  std::tuple(250, weekDay, yearDay));
        EXPECT_EQ(JORM_ExpTimeToTime(fields), time);
    }
}

TEST(Calendar, OffsetsOverflowsAndRefusals) {
    EXPECT_EQ(JORM_ExpTimeTz(0, 28800).hour, 8);
    const JORM_TIME_EXP_T west = JORM_ExpTimeTz(0, -1);
    EXPECT_EQ(Format("%Y-%m-%d %T", west), "1969-12-31 23:59:59");
    EXPECT_EQ(west.utcOffset, -1);
    EXPECT_FALSE(JORM_ExpTimeToTime(west));

    // A day past the month's end carries over: January 32 is February 1, 31 days after the epoch.
    // A month of 12 is refused instead.
    EXPECT_EQ(JORM_ExpTimeToTime({.day = 32, .month = 0, .year = 70}), JORM_TimeFromSec(31 * 86400));
    EXPECT_FALSE(JORM_ExpTimeToTime({.day = 1, .month = 12, .year = 70}));
    EXPECT_FALSE(JORM_ExpTimeToTime({.day = INT32_MAX, .year = 70}));
    EXPECT_FALSE(JORM_ExpTimeToTime({.day = 1, .year = INT32_MAX}));
}

TEST(Calendar, FormatsTheConversionsThatSomeLibrariesLack) {
    const JORM_TIME_EXP_T fields{.second = 8, .minute = 49, .hour = 21, .day = 5, .month = 5, .year = 135};
    EXPECT_EQ(Format("%C|%D|%R|%r|%e|%%e", fields), "20|06/05/35|21:49|09:49:08 PM| 5|%e");
    // Filled beforehand so that the emptied result shows; "21:49:08" needs nine characters with
    // its terminator.
    char small[5] = "xxxx";
    EXPECT_EQ(JORM_Strftime(small, "%H:%M:%S", fields), 0u);
    EXPECT_STREQ(small, "");
}

TEST(Calendar, LocalTimeGoesBothWaysInAnyZone) {
    const int64_t seconds = MakeLocalTime(1993, 6, 9, 21, 49, 8).value();
    EXPECT_EQ(JORM_CTime(JORM_TimeFromSec(seconds)), "Wed Jun 09 21:49:08 1993");
    // Past the range of a 32-bit time_t.
    const int64_t late = MakeLocalTime(2100, 3, 1, 12, 0, 0).value();
    EXPECT_EQ(JORM_CTime(JORM_TimeFromSec(late)), "Mon Mar 01 12:00:00 2100");

    JORM_LocalTime time(seconds);
    time += 3 * 3600;
    // 21:49 plus three hours passes midnight into June 10; June is month 5 here.
    EXPECT_EQ(std::tuple(time.Year(), time.Month(), time.Day(), time.Hour()), std::tuple(1993, 5, 10, 0));
    EXPECT_LT(time, JORM_LocalTime::Now());
    // More seconds than have passed since 1970 at that date, so the result stops at zero instead
    // of going negative.
    time -= INT32_MAX;
    EXPECT_EQ(time, JORM_LocalTime());
}

TEST(TimeUnits, RoundToTheNearest) {
    // 2 s and 999500 us are 2999.5 ms, and a half rounds up.
    EXPECT_EQ(JORM_TimevalToMs({2, 999500}), 3000);
    EXPECT_EQ(JORM_TimevalToUs({INT32_MAX, 1}), 2147483647000001);
    EXPECT_FALSE(JORM_TimevalToMs({-1, 0}));
    EXPECT_FALSE(JORM_TimevalToUs({0, -1}));
    EXPECT_EQ(JORM_UsToSec(1499999), 1);
    EXPECT_EQ(JORM_UsToSec(1500000), 2);
    EXPECT_EQ(JORM_MsToSec(2500), 3);
    EXPECT_EQ(JORM_TimevalToUs(JORM_MsToTimeval(61002)), 61002000);
    EXPECT_EQ(JORM_UsToTimeval(61000002).microseconds, 2);
}

TEST(TickTime, CountsMicroseconds) {
    JORM_TickTime earliest = JORM_TickTime::Now();
    // 2000 is 2 ms, well inside the 20 ms sleep; counted as milliseconds it would be two seconds
    // and the test would fail.
    earliest += 2000;
    JORM_Sleep(20);
    EXPECT_GT(JORM_TickTime::Now(), earliest);
}

// A deadline set for every receive reads the cheaper clock: a tick late at most, and never ahead.
TEST(CoarseClock, TrailsTheStandardClock) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 1000; ++i) {
        // The coarse clock must be read first: in the other order, time passing between the reads
        // could put it ahead.
        const Clock::time_point coarse = CoarseNow();
        EXPECT_LE(coarse, Clock::now());
    }
    EXPECT_LE(CoarseLag(), std::chrono::milliseconds(100));

    const Deadline deadline = Deadline::Coarse(20);
    const auto lagMs = std::chrono::ceil<std::chrono::milliseconds>(CoarseLag()).count();
    EXPECT_LE(deadline.RemainingMs(), 20 + lagMs);
    // The lag is added because the coarse clock may still trail by that much when the deadline is
    // checked.
    JORM_Sleep(static_cast<uint32_t>(40 + lagMs));
    EXPECT_TRUE(deadline.Expired());
}

}  // namespace
}  // namespace quorvex::test
