// SPDX-License-Identifier: GPL-2.0-or-later
#include "hosts/common/virtual_clock.h"

#include "hosts/common/digits.h"

namespace {

// Days since 1 January 1970 of a civil date, and back.
int64_t DaysFromCivil(int y, int m, int d) {
  // January and February count as months 10 and 11 of the year before, so a leap day is the last
  // day of the counted year and shifts no other month.
  y -= m <= 2;
  // Subtracting 399 first makes the division round down for negative years, which keeps yoe within
  // 0..399.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // Days since 1 March: for 1 April the month index is 1, and (153 * 1 + 2) / 5 gives 31, the
  // length of March.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  // The divisions take the leap days out of doe first, so the last day of a leap year does not
  // spill into the next year.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

}  // namespace

bool ValidDate(int year, int month, int day) {
  if (year < 1980 || year > 2099 || month < 1 || month > 12 || day < 1) return false;
  static const int Days[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The table allows 29 days in February; the leap year test below settles that one day.
  if (day > Days[month - 1]) return false;
  bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return !(month == 2 && day == 29 && !leap);
}

VirtualClock ClockAt(int year, int month, int day, int hour, int minute, int second) {
  VirtualClock clock;
  clock.year = year;
  clock.month = month;
  clock.day = day;
  uint64_t seconds = static_cast<uint64_t>(hour) * 3600 + minute * 60 + second;
  clock.ticks = TicksAfterNanosecondsRoundedUp(seconds * NanosecondsPerSecond);
  return clock;
}

uint32_t ClockTicksToday(const VirtualClock& clock) { return TickCountOfDay(clock.ticks); }

uint32_t ClockTicksUntil(const VirtualClock& clock, uint16_t untilTick) {
  return static_cast<uint32_t>(TickDeadline(clock.ticks, untilTick) - clock.ticks);
}

PcDateTime ClockNow(const VirtualClock& clock) {
  PcDateTime now{};
  int64_t days = DaysFromCivil(clock.year, clock.month, clock.day) +
                 static_cast<int64_t>(DaysOfTicks(clock.ticks));
  CivilFromDays(days, &now.year, &now.month, &now.day);
  // Sunday is 0. Day 0 gives 11 % 7 = 4, a Thursday; adding 11 also keeps the result from going
  // negative for days before 1970.
  now.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1 January 1970 was a Thursday
  // Multiplied out in 64 bits before the one division, so no fraction of a tick is lost early.
  uint64_t centiseconds = uint64_t{ClockTicksToday(clock)} * PitCountsPerTick * 100 / PitInputHz;
  now.hundredths = static_cast<int>(centiseconds % 100);
  uint64_t seconds = centiseconds / 100;
  now.second = static_cast<int>(seconds % 60);
  now.minute = static_cast<int>(seconds / 60 % 60);
  now.hour = static_cast<int>(seconds / 3600);
  return now;
}

const char* const ClockTextForm = "a date and time YYYY-MM-DDTHH:MM:SS (1980-2099)";

bool ParseClockText(const std::string& s, VirtualClock* clock) {
  int y, mo, d, h, mi, se;
  // The length is tested first, so the fixed positions read below exist.
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
      s[16] != ':') {
    return false;
  }
  if (!ReadDigits(s, 0, 4, &y) || !ReadDigits(s, 5, 2, &mo) || !ReadDigits(s, 8, 2, &d) ||
      !ReadDigits(s, 11, 2, &h) || !ReadDigits(s, 14, 2, &mi) || !ReadDigits(s, 17, 2, &se)) {
    return false;
  }
  // Hour 24 and second 60 are refused. On any failure *clock keeps its old value.
  if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || se > 59) return false;
  *clock = ClockAt(y, mo, d, h, mi, se);
  return true;
}
