#pragma once

#include "engine/GameDataManager.h"
#include "engine/GameMovies.h"
#include "engine/Victory.h"
#include "engine/contract/Activity.h"

namespace plinkwood {

// Everything that belongs to one game on the game screen, from the start of its loading to its teardown.
class RunningGame {
public:
    // Each may tear the game down.
    struct Events {
        Callback onFailed;
        Callback onShown;
        Callback onBackTapped;
        Callback onNextTapped;
        Callback onWon;
        Callback onVictoryOver;
    };

    // Starts loading.
    RunningGame(int list, GameEntry, ActivityClass, Events);
    ~RunningGame();

    // The object stays valid, and idle, so that this can be called from its own callbacks.
    void tearDown();

    const GameEntry& entry() const { return m_entry; }
    // None while the movies are loading.
    Ref<Clip> activityRoot() const { return m_movies.root(GameMovies::Activity); }

    // Puts a new Tick button above the game.
    Ref<Container> addTick();

private:
    void show();
    void layOutMovies();
    void placeHand();
    void keepHandOnStage();
    // Makes the activity and starts it.
    void setActivityClass();
    void addButtons();
    double nextButtonShift() const;
    void onGameVictory();

    int m_list;
    GameEntry m_entry;
    ActivityClass m_class;
    Events m_events;

    GameMovies m_movies;
    Ref<Container> m_container;
    Ref<Container> m_handLoader;
    Ref<Container> m_back;
    Ref<Container> m_next;
    std::optional<Victory> m_victory;
    std::unique_ptr<Activity> m_activity;
    Handle m_handTween;
    Handle m_reportListener;
    Scope m_scope;
    bool m_isTornDown = false;
};

}
