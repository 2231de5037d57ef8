/*
 * Checks how the history is prepared for display: visits grouped under day labels, clock times,
 * and the search. Times are built in one fixed zone and that zone is passed to the calls, so the
 * results do not depend on the machine's own. The day tests lean on the two clock changes of the
 * year, where counting back 24 hours and going back one calendar day give different answers.
 */
#include "Views/Panels/HistoryListing.h"

#include <glibmm/datetime.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Central European time as a rule, so no zone database is needed: summer time from the last
// Sunday of March, 02:00, to the last Sunday of October, 03:00.
const Glib::TimeZone& berlin() {
    // In this POSIX notation the offset is what is added to local time to reach UTC, so -1 means
    // one hour ahead of it. The zone is built on the first call and shared afterwards.
    static const Glib::TimeZone zone = Glib::TimeZone::create("CET-1CEST,M3.5.0,M10.5.0/3");
    return zone;
}

Date at(int year, int month, int day, int hour, int minute, double seconds = 0) {
    auto time = Glib::DateTime::create(berlin(), year, month, day, hour, minute, seconds);
    return static_cast<double>(time.to_unix()) - kReferenceDateUnixSeconds + (seconds - int(seconds));
}

// Takes the title first, while the entry is filled with the address first; both are strings, so a
// swap would compile unnoticed.
HistoryEntry visit(const std::string& title, const std::string& url, Date when) {
    return {Uuid::random(), url, title, when};
}

// Lists a single visit and returns its section's label. With any other number of sections it
// returns text such as "(0 sections)", so the failed comparison shows what happened.
std::string labelOf(Date now, Date visited) {
    auto days = HistoryListing::byDay({visit("", "https://a.test/", visited)}, now, berlin());
    return days.size() == 1 ? days[0].label : "(" + std::to_string(days.size()) + " sections)";
}

TEST(HistoryListing, EachVisitIsLabelledByItsCalendarDayInTheZone) {
    struct Case {
        const char* name;
        Date now;
        Date visited;
        const char* label;
    };
    // Yesterday is the previous calendar day, whatever its length. Midnight of October 28th less
    // 24 hours is 01:00 on October 27th, so a fixed subtraction would miss the visit at 00:30. A
    // year is added to the label once it differs from now's, yet December 31st seen from January
    // 1st stays "Yesterday".
    const Case cases[] = {
        {"earlier today", at(2024, 6, 12, 15, 0), at(2024, 6, 12, 9, 5), "Today"},
        {"today's first second", at(2024, 6, 12, 15, 0), at(2024, 6, 12, 0, 0, 0), "Today"},
        {"yesterday's last second", at(2024, 6, 12, 15, 0), at(2024, 6, 11, 23, 59, 59.9), "Yesterday"},
        {"yesterday's first second", at(2024, 6, 12, 15, 0), at(2024, 6, 11, 0, 0, 0), "Yesterday"},
        {"the day before", at(2024, 6, 12, 15, 0), at(2024, 6, 10, 23, 59, 59), "Monday, Jun 10"},
        {"just after midnight", at(2024, 6, 12, 0, 0, 1), at(2024, 6, 11, 23, 59), "Yesterday"},
        {"a new year", at(2025, 1, 1, 8, 0), at(2024, 12, 31, 22, 0), "Yesterday"},
        {"last year", at(2025, 1, 1, 8, 0), at(2024, 12, 30, 22, 0), "Monday, Dec 30, 2024"},
        // After the 23-hour day of March 31st: 24 hours before midnight is still March 30th.
        {"after spring forward, yesterday", at(2024, 4, 1, 0, 30), at(2024, 3, 31, 0, 30), "Yesterday"},
        {"after spring forward, the day before", at(2024, 4, 1, 0, 30), at(2024, 3, 30, 23, 30),
         "Saturday, Mar 30"},
        // After the 25-hour day of October 27th.
        {"after fall back, yesterday's start", at(2024, 10, 28, 0, 30), at(2024, 10, 27, 0, 30), "Yesterday"},
        {"on the fall-back day", at(2024, 10, 27, 23, 0), at(2024, 10, 27, 0, 10), "Today"},
        {"a visit a second before the change", at(2024, 3, 31, 12, 0), at(2024, 3, 31, 1, 59, 59), "Today"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelOf(c.now, c.visited), c.label) << c.name;
}

// Gives two visits to some days and one to others, to check the order of the sections and the
// order inside them together.
TEST(HistoryListing, DaysComeNewestFirstAndKeepTheirVisitsInStoredOrder) {
    Date now = at(2024, 3, 10, 18, 0);
    // Newest first, as the history keeps them; the same day of another year is another section.
    std::vector<HistoryEntry> entries = {
        visit("t2", "https://a.test/t2", at(2024, 3, 10, 17, 0)),
        visit("t1", "https://a.test/t1", at(2024, 3, 10, 8, 0)),
        visit("y1", "https://a.test/y1", at(2024, 3, 9, 20, 0)),
        visit("o2", "https://a.test/o2", at(2024, 3, 5, 20, 0)),
        visit("o1", "https://a.test/o1", at(2024, 3, 5, 10, 0)),
        visit("old", "https://a.test/old", at(2019, 3, 10, 12, 0)),
    };
    auto days = HistoryListing::byDay(entries, now, berlin());
    // Reduces the sections to labels and titles, since the entries carry random ids that could not
    // be written into an expected value.
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    for (const auto& day : days) {
        seen.push_back({day.label, {}});
        for (const auto& entry : day.entries)
            seen.back().second.push_back(entry.title);
    }
    // March 10th is a Sunday in both 2019 and 2024, so only the year keeps the oldest visit apart
    // from today's.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"Today", {"t2", "t1"}},
        {"Yesterday", {"y1"}},
        {"Tuesday, Mar 5", {"o2", "o1"}},
        {"Sunday, Mar 10, 2019", {"old"}},
    };
    EXPECT_EQ(seen, expected);
    // No visits give no sections, not an empty "Today".
    EXPECT_TRUE(HistoryListing::byDay({}, now, berlin()).empty());
}

// Hour 0 reads as 12 AM and 13:30 as 1:30 PM. Seconds are cut and not rounded, or 23:59:59.5 would
// become 12:00 AM. June and December have different offsets, so the zone has to be applied for the
// date of the visit.
TEST(HistoryListing, TheTimeOfAVisitIsOnATwelveHourClock) {
    EXPECT_EQ(HistoryListing::timeOfDay(at(2024, 6, 12, 9, 5), berlin()), "9:05 AM");
    EXPECT_EQ(HistoryListing::timeOfDay(at(2024, 6, 12, 0, 0), berlin()), "12:00 AM");
    EXPECT_EQ(HistoryListing::timeOfDay(at(2024, 6, 12, 23, 59, 59.5), berlin()), "11:59 PM");
    EXPECT_EQ(HistoryListing::timeOfDay(at(2024, 12, 12, 13, 30), berlin()), "1:30 PM");
}

// The dates 3 to 0 merely put the entries newest first; the expected addresses keep that order.
TEST(HistoryListing, SearchLooksInTitleAndAddressIgnoringCase) {
    const std::vector<HistoryEntry> entries = {
        visit("Rust Book", "https://doc.rust-lang.org/book/", 3),
        visit("", "https://Example.com/path", 2),
        visit("Crème brûlée recipes", "https://food.test/dessert", 1),
        visit("NoBlanks", "https://x.test/a%20b", 0),
    };
    struct Case {
        const char* search;
        std::vector<std::string> urls;
    };
    // An empty search matches all entries. A single blank is searched for as it is, not trimmed:
    // it finds the two titles containing a space, but not the address with %20, which is not
    // decoded. "CRÈME" needs case folding beyond ASCII.
    const Case cases[] = {
        {"",
         {"https://doc.rust-lang.org/book/", "https://Example.com/path", "https://food.test/dessert",
          "https://x.test/a%20b"}},
        {"rust", {"https://doc.rust-lang.org/book/"}},
        {"EXAMPLE.COM", {"https://Example.com/path"}},
        {"book", {"https://doc.rust-lang.org/book/"}},
        {"CRÈME", {"https://food.test/dessert"}},
        // The same letter typed as e and a combining accent.
        {"Cre\u0300me", {"https://food.test/dessert"}},
        {" ", {"https://doc.rust-lang.org/book/", "https://food.test/dessert"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> urls;
        for (const auto& entry : HistoryListing::matching(entries, c.search))
            urls.push_back(entry.url);
        // Quotes the search text so that a blank or empty one can be seen in a failure message.
        EXPECT_EQ(urls, c.urls) << '"' << c.search << '"';
    }
}
} // namespace
