/*
 * Ties the class names of the drag games to the functions that play them and, for two of them, to
 * the function that lists the board. Those functions are defined in the other sources of this
 * directory, so a new script needs a declaration here as well as a row in the table.
 */
#include "playtest/players/Players.h"

namespace plinkwood {

// These declarations repeat the definitions by hand. A parameter list that differs would name
// another function and fail at link time, while a different return type may go unnoticed.
void playCollectObjects(Player&);
void playOneToOne(Player&);
void playCollectAllInOne(Player&);
void playDragDrop(Player&);
void playFeedAnim(Player&);
void playAtmPayments(Player&);
void playMysticalMixing(Player&);
void playDressup(Player&);
void playMatchingWithAnimation(Player&);
void playTappingWithAnimation(Player&);
void playAfterIntro(Player&);
void playIntoSlots(Player&);
std::vector<const Node*> jigsawBoard(Player&);
void playCookingPlaces(Player&);
void playSets(Player&);
void playHalves(Player&);
std::vector<const Node*> halvesBoard(Player&);
void playCarnival(Player&);
void playCarnivalWheel(Player&);
void playCarnivalShadows(Player&);
void playCarnivalTimeline(Player&);

// Classes may share a script, as the five that are played by playCollectObjects do; it tells them
// apart by the clips it finds and by the class name.
std::vector<PlayerScript> dragPlayers()
{
    // Short rows leave the other fields at their defaults: a game that is won, with no endless
    // exception and no board. Rows that name their fields must keep the order of PlayerScript. The
    // class name is only a view, so it needs text that outlives the table, as a literal does.
    return {
        {"CollectObjects_Act", playCollectObjects},
        {"CollectObjects_Act1", playCollectObjects},
        {"CollectObjects_Act_New", playCollectObjects},
        {"CollectObjectsSoring_Act", playCollectObjects},
        {"CollectObjectsSoringWithPanel_Act", playCollectObjects},
        {"OneToOne_Act", playOneToOne},
        {"CollectAllObjectsInOne_Act", playCollectAllInOne},
        {"DragDrop_Act", playDragDrop},
        {"FeedAnim_Act", playFeedAnim},
        {"AtmPayments", playAtmPayments},
        {"MysticalMixing", playMysticalMixing},
        {"Dressup_Act", playDressup},
        {"MatchingGame_withAnimation", playMatchingWithAnimation},
        {"TappingGame_withAnimation", playTappingWithAnimation},
        {"DragDrop_Act1", playAfterIntro},
        {"DragDrop_PetCare", playDragDrop},
        {.className = "Puzzle_Act", .play = playIntoSlots, .board = jigsawBoard},
        {"Ascending_Descending_Act", playIntoSlots},
        {"DragDrop_Act_Cooking", playCookingPlaces},
        {"DragDrop_Sets", playSets},
        {.className = "MatchHalfObjects", .play = playHalves, .board = halvesBoard},
        {"DragDrop_Carnival", playCarnival},
        {"DragDrop_Carnival_wheel_Rotation", playCarnivalWheel},
        {"DragDrop_CarnivalShadowMatching", playCarnivalShadows},
        {"DragDrop_TimelineAnim", playCarnivalTimeline},
    };
}

}
