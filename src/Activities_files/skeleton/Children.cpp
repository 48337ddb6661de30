/*
 * Finds children of a scene by name and sets their frame and visibility. The finders return plain
 * pointers to clips that the parent holds, and the functions for optional children look the name
 * up anew at each call. Those that deal with a child by name mostly pass it on to `park` or
 * `reveal`.
 */
#include "Activities_files/skeleton/Children.h"

#include "Activities_files/skeleton/Names.h"
#include "runtime/Clip.h"

namespace plinkwood {

std::vector<Clip*> requireClipsContaining(const Container& parent, std::string_view partOfName)
{
    auto clips = parent.clipsContaining(partOfName);
    // With no match, `require` is asked for a child of exactly that name, which cannot be there
    // either, and so raises the error.
    return clips.empty() ? std::vector{&parent.require(partOfName)} : clips;
}

std::vector<Clip*> upperClipsContaining(const Container& parent, std::string_view partOfName)
{
    auto clips = parent.clipsContaining(partOfName);
    // The index is the one within the parent, not within the list: if the lowest child lacks the
    // text, nothing is dropped.
    std::erase_if(clips, [&](const Clip* clip) { return parent.indexOf(*clip) == 0; });
    return clips;
}

std::vector<Clip*> clipsStartingWith(const Container& parent, std::string_view prefix)
{
    auto clips = parent.clips();
    std::erase_if(clips, [&](const Clip* clip) { return !clip->name().starts_with(prefix); });
    return clips;
}

std::vector<Clip*> numberedClips(const Container& parent, std::string_view prefix, int highest)
{
    std::vector<Clip*> clips;
    // Gaps are skipped, so a position in the result need not match a number: with "obj1" and
    // "obj3" there, the second entry is "obj3".
    for (int number = 1; number <= highest; ++number) {
        if (Clip* clip = parent.find(numbered(prefix, number)))
            clips.push_back(clip);
    }
    return clips;
}

void park(Clip& clip)
{
    clip.gotoAndStop(1);
    clip.hide();
}

void reveal(Clip& clip)
{
    clip.show();
    clip.gotoAndPlay(1);
}

void rewind(const std::vector<Clip*>& clips)
{
    for (Clip* clip : clips)
        clip->gotoAndStop(1);
}

void highlight(const std::vector<Clip*>& clips, const Clip* chosen)
{
    // A null `chosen` equals no clip, so they all go to frame 1.
    for (Clip* clip : clips)
        clip->gotoAndStop(clip == chosen ? 2 : 1);
}

void hideChild(Container& parent, std::string_view name)
{
    // Looked up as a `Node`, so that children that are not clips can be hidden too.
    if (Node* child = parent.find<Node>(name))
        child->hide();
}

void showChild(Container& parent, std::string_view name)
{
    if (Node* child = parent.find<Node>(name))
        child->show();
}

void parkChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name))
        park(*child);
}

void revealChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name))
        reveal(*child);
}

void rewindChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name))
        child->gotoAndStop(1);
}

void stepChild(Container& parent, std::string_view name)
{
    if (Clip* child = parent.find(name))
        child->nextFrame();
}

void showFinale(Container& scene)
{
    hideChild(scene, "other");
    revealChild(scene, "real");
}

}
