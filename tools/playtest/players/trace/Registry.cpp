/*
 * Pairs the class names of the games of dots, lines, mazes, hurdles, platforms and piano with
 * their players. Only the mazes give a board, and only the platform game names an endless game.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

// Each line must match the parameters of its definition, or the linking fails.
void playDots(Player&);
void playLineMatching(Player&);
void playTraceTheLine(Player&);
void playMaze(Player&);
std::vector<const Node*> mazeBoard(Player&);
void playHurdles(Player&);
void playPlatform(Player&);
void playPiano(Player&);

std::vector<PlayerScript> tracePlayers()
{
    return {
        {"DotToDot_Act", playDots},
        {"JoinTheDots_Act", playDots},
        {"MatchObjectsUsingLine", playLineMatching},
        {"TraceTheLine_Act", playTraceTheLine},
        {.className = "maze_Act", .play = playMaze, .board = mazeBoard},
        {.className = "maze_PathTracing", .play = playMaze, .board = mazeBoard},
        {"HurdleGame", playHurdles},
        {"HurdleGame_New", playHurdles},
        {.className = "PlatformGame", .play = playPlatform, .endlessGame = "endless_run_53_1"},
        {"PianoGame", playPiano, PlayerScript::Goal::FreePlay},
    };
}

}
