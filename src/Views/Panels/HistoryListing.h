#pragma once

#include "Models/History/HistoryEntry.h"
#include "Platform/Clock.h"

#include <glibmm/timezone.h>

#include <string>
#include <vector>

// What the history panel lists, worked out from a space's entries, the time and the time zone.
namespace HistoryListing {

// One day's section: its label and its entries, newest first.
struct Day {
    std::string label;
    std::vector<HistoryEntry> entries;
};

// The entries whose title, or else address, contains the search text, ignoring case; in their
// stored order. The text is used as typed (a blank filters too); an empty one keeps everything.
std::vector<HistoryEntry> matching(const std::vector<HistoryEntry>& entries, const std::string& search);

// The entries by calendar day in the zone: "Today", "Yesterday", then each older day, newest
// first, labelled like "Sunday, Mar 10" (with its year when that is not the current one, so a
// day of another year never shares a section). Inside a day the entries keep their order.
std::vector<Day> byDay(const std::vector<HistoryEntry>& entries, Date now, const Glib::TimeZone& zone);

// The time of day of a visit in the zone, like "9:05 PM".
std::string timeOfDay(Date timestamp, const Glib::TimeZone& zone);

} // namespace HistoryListing
