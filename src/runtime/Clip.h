#pragma once

#include "runtime/Container.h"

namespace plinkwood {

struct ClipSymbol;
struct Key;
class Instantiation;

// A container with a timeline. Frames count from 1. A clip plays and loops until it is stopped, whether or not it is
// visible, on the stage or inside a stopped parent.
class Clip : public Container {
public:
    struct Label {
        int frame;
        std::string name;
    };

    // An empty clip of one frame.
    Clip();
    // Only movies call this.
    Clip(const ClipSymbol&, std::shared_ptr<const Instantiation>);
    ~Clip() override;

    int currentFrame() const { return m_frame; }
    int totalFrames() const;
    bool isOnLastFrame() const { return m_frame == totalFrames(); }
    bool isPlaying() const { return m_playing; }

    void play();
    void stop() { m_playing = false; }
    // The frame's children are there at once. A frame beyond either end means that end. The movie's own stop at the
    // frame does not hold back gotoAndPlay.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // A label that the clip lacks is a SceneError.
    void gotoAndPlay(std::string_view label) { gotoAndPlay(requireLabel(label)); }
    void gotoAndStop(std::string_view label) { gotoAndStop(requireLabel(label)); }
    void nextFrame() { gotoAndStop(m_frame + 1); }
    void previousFrame() { gotoAndStop(m_frame - 1); }

    // The current frame's own label; empty when it has none.
    std::string_view label() const;
    const std::vector<Label>& labels() const;
    std::optional<int> frameOf(std::string_view label) const;

    // Stops every timeline of the movie that this clip is the root of, wherever its clips have been moved.
    void stopMovie();

private:
    friend class Instantiation;
    friend class Scope;
    friend class Timelines;

    struct Script : Listener<> {
        Script(int frame, Function function)
            : Listener(std::move(function))
            , frame(frame)
        {
        }

        int frame;
    };

    // What has become of one track. A child that code took away is not made again until its frames come round anew.
    struct Slot {
        Node* child = nullptr;
        bool isSpent = false;
    };

    void begin();
    void advance();
    void enterFrame(int frame);
    void buildFrame();
    static void pose(Node& child, const Key&);
    void addTrackChild(std::size_t track);
    int placeOfTrack(std::size_t track) const;
    std::optional<int> actionHere();
    void childLeft(Node&) override;
    int requireLabel(std::string_view) const;
    std::shared_ptr<Script> scriptAt(int frame);
    std::shared_ptr<Script> setScript(int frame, Callback);

    const ClipSymbol& m_symbol;
    std::shared_ptr<const Instantiation> m_instantiation;
    std::vector<Slot> m_slots;
    Subscribers<Script> m_scripts;
    int m_frame = 1;
    bool m_playing = false;
};

}
