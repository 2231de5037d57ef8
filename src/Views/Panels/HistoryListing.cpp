/*
 * Turns stored visits into what a list can show, keeping no state between calls. Entries are first
 * narrowed by matching, then grouped by byDay, and timeOfDay words a single visit's time. Both
 * date functions convert through inZone, so a visit's section and its displayed time agree when
 * given the same zone.
 */
#include "Views/Panels/HistoryListing.h"

#include "Views/Panels/TextSearch.h"

#include <glibmm/datetime.h>

#include <cmath>
#include <map>
#include <tuple>

namespace HistoryListing {
namespace {
Glib::DateTime inZone(Date date, const Glib::TimeZone& zone) {
    // glibmm's name for the time at seconds since the Unix epoch.
    auto unixSeconds = static_cast<gint64>(std::floor(date + kReferenceDateUnixSeconds));
    return Glib::DateTime::create_now_utc(unixSeconds).to_timezone(zone);
}

using CalendarDay = std::tuple<int, int, int>;

// Year, month and day in that order make tuple comparison chronological, which the map in byDay
// depends on for sorting.
CalendarDay dayOf(const Glib::DateTime& time) {
    return {time.get_year(), time.get_month(), time.get_day_of_month()};
}
} // namespace

std::vector<HistoryEntry> matching(const std::vector<HistoryEntry>& entries, const std::string& search) {
    if (search.empty())
        return entries;
    TextSearch needle(search);
    std::vector<HistoryEntry> kept;
    // One test covers both fields, so an entry matching in title and address is still kept once.
    for (const auto& entry : entries)
        if (needle.isIn(entry.title) || needle.isIn(entry.url))
            kept.push_back(entry);
    return kept;
}

std::vector<Day> byDay(const std::vector<HistoryEntry>& entries, Date now, const Glib::TimeZone& zone) {
    Glib::DateTime current = inZone(now, zone);
    CalendarDay today = dayOf(current);
    // Noon keeps a day that is 23 or 25 hours long from skipping or repeating a date.
    Glib::DateTime noon = Glib::DateTime::create(zone, current.get_year(), current.get_month(),
                                                 current.get_day_of_month(), 12, 0, 0);
    // Stepping back by a calendar day also crosses month and year ends: from 1 January 2026 it
    // gives 31 December 2025.
    CalendarDay yesterday = dayOf(noon.add_days(-1));

    // Newest day first, whatever order the entries come in.
    std::map<CalendarDay, Day, std::greater<>> days;
    for (const auto& entry : entries) {
        Glib::DateTime time = inZone(entry.timestamp, zone);
        CalendarDay day = dayOf(time);
        Day& section = days[day];
        // Indexing the map creates a missing section with an empty label, so this holds for a
        // day's first entry and the label is worked out once.
        if (section.label.empty()) {
            // Today and yesterday are tested before the year. A visit on 31 December 2025 is
            // "Yesterday" on 1 January 2026, but "Wednesday, Dec 31, 2025" a day later.
            if (day == today)
                section.label = "Today";
            else if (day == yesterday)
                section.label = "Yesterday";
            else if (time.get_year() == current.get_year())
                section.label = time.format("%A, %b %-d");
            else
                section.label = time.format("%A, %b %-d, %Y");
        }
        section.entries.push_back(entry);
    }
    std::vector<Day> sections;
    for (auto& [day, section] : days)
        sections.push_back(std::move(section));
    return sections;
}

std::string timeOfDay(Date timestamp, const Glib::TimeZone& zone) {
    return inZone(timestamp, zone).format("%-I:%M %p");
}

} // namespace HistoryListing
