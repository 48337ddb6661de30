/*
 * Opens a game in a session, lets the player win it, and searches the session's events for the
 * times of sounds and stage events. expectEnd builds on this: it notes when the ending starts
 * while the game is being played, then measures praise and report from that moment.
 */
#include "games/OpenedGame.h"

#include "playtest/players/Players.h"

#include <ranges>

namespace plinkwood {

namespace {

constexpr Millis longestPraise = 3s;

// Hands the session back so that the constructor can open the game before it builds the player. A
// selection that matches no game makes at(0) throw.
Session& withGameOpen(Session& session, const Selection& selection)
{
    openGame(session, selectGames(selection).at(0));
    return session;
}

}

OpenedGame::OpenedGame(const Selection& selection, SessionOptions options)
    : session(std::move(options))
    , player(withGameOpen(session, selection))
{
}

void OpenedGame::play()
{
    scriptFor(player.entry().class_name).play(player);
}

void OpenedGame::playToTheReport()
{
    play();
    player.waitForReport();
}

std::optional<Millis> OpenedGame::timeOf(std::string_view partOfName) const
{
    const auto& events = session.events();
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (contains(event->name, partOfName))
            return event->time;
    }
    return std::nullopt;
}

double OpenedGame::millisBetween(Millis first, std::string_view second) const
{
    return (timeOf(second).value() - first).count();
}

double OpenedGame::millisBetween(std::string_view first, std::string_view second) const
{
    return millisBetween(timeOf(first).value(), second);
}

void expectEnd(const ExpectedEnd& expected)
{
    OpenedGame game(expected.game);
    Player& player = game.player;
    SCOPED_TRACE(player.entry().swf_name);

    std::optional<Millis> endMoment;
    player.afterStep = [&] {
        // Keeps the first step that finds the game ending; both expected times count from it, so
        // later steps must not move it.
        if (!endMoment && player.isEnding())
            endMoment = game.session.now();
    };
    player.wait(700ms);
    game.playToTheReport();

    auto praise = game.timeOf(praiseWord);
    Millis report = *game.timeOf(StageEvent::backFromAct);
    // Stops here on a mismatch, so expected.praise is sure to hold a value where it is
    // dereferenced below.
    ASSERT_EQ(praise.has_value(), expected.praise.has_value());
    if (praise) {
        EXPECT_NEAR((*praise - *endMoment).count(), expected.praise->count(), frameInMillis);
    }
    if (expected.report) {
        EXPECT_NEAR((report - *endMoment).count(), expected.report->count(), frameInMillis);
    } else {
        // Praise at 5000 ms allows a report between 5200 and 8000 ms.
        EXPECT_GT(report, praise.value() + 200ms);
        EXPECT_LT(report, praise.value() + longestPraise);
    }
}

void expectEnds(std::initializer_list<ExpectedEnd> ends)
{
    std::ranges::for_each(ends, expectEnd);
}

}
