/*
 * Converts between calendar days and text, and reads today's day from the runtime's clock in local
 * time. Both the clock's time and parsed text pass through the C `tm` fields, which `dateOf` turns
 * into a day.
 */
#include "services/LocalDate.h"

#include "core/Singletons.h"
#include "runtime/Runtime.h"

#include <ctime>
#include <fmt/core.h>

namespace plinkwood {

namespace {

LocalDate dateOf(const std::tm& fields)
{
    // `tm` counts years from 1900 and months from 0, so 126, 0 and 5 become 2026-01-05.
    constexpr int firstYear = 1900;
    return LocalDate{std::chrono::year{firstYear + fields.tm_year} / (fields.tm_mon + 1) / fields.tm_mday};
}

}

LocalDate today()
{
    auto seconds = std::chrono::system_clock::to_time_t(theRuntime().clock().calendarTime());
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return dateOf(fields);
}

std::string dateText(LocalDate localDate)
{
    std::chrono::year_month_day date{localDate};
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<LocalDate> parseDateText(const std::string& text)
{
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%d", &fields))
        return {};
    return dateOf(fields);
}

std::string dayKey(LocalDate localDate)
{
    std::chrono::year_month_day date{localDate};
    return fmt::format("{}-{}-{}", int{date.year()}, unsigned{date.month()} - 1, unsigned{date.day()});
}

}
