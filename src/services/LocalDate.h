#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace plinkwood {

// A day of the calendar in the device's time zone. Two of them differ by whole days, however long those days were.
using LocalDate = std::chrono::local_days;

LocalDate today();

// As in "2026-01-05".
std::string dateText(LocalDate);
std::optional<LocalDate> parseDateText(const std::string&);

// As in "2026-0-5": the month counts from 0.
std::string dayKey(LocalDate);

}
