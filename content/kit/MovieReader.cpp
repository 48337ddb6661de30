/*
 * Verifies the bytes, then decodes the stored symbols in order into one growing list. Buttons and
 * clips name their parts by index into that list, so a part has to come before the symbol that
 * uses it. The decode overloads turn tables into kit types, and addTrack rebuilds a child's motion
 * from its keys.
 */
#include "kit/MovieReader.h"

#include <movie_generated.h>

namespace content {

namespace {

Point decode(const movie::Point* point)
{
    return {point->x(), point->y()};
}

Pose decode(const movie::Key* key)
{
    // The writer has already multiplied the common scale into both axes, so it comes back as 1:
    // scale 2 with scaleX 0.5 is read as scaleX 1.
    return {{key->x(), key->y()}, 1, key->scale_x(), key->scale_y(), key->rotation(), key->alpha()};
}

Path decode(const movie::Path* stored)
{
    Path path;
    // Cursor into the points, shared by all verbs: Move and Line take one, Cubic takes three,
    // Close none. A grid value of 40 at step 0.25 becomes 10.
    unsigned used = 0;
    const auto next = [&] {
        const auto* onGrid = stored->points()->Get(used++);
        return Point{onGrid->x() * stored->step(), onGrid->y() * stored->step()};
    };
    for (const auto verb : *stored->verbs()) {
        switch (static_cast<Verb>(verb)) {
        case Verb::Move:
            path.moveTo(next());
            break;
        case Verb::Line:
            path.lineTo(next());
            break;
        case Verb::Cubic: {
            // Braces run the calls from left to right; as plain arguments of curveTo they could
            // run in any order and swap the control points.
            const std::array points{next(), next(), next()};
            path.curveTo(points[0], points[1], points[2]);
            break;
        }
        case Verb::Close:
            path.close();
        }
    }
    return path.setFillRule(stored->even_odd() ? FillRule::EvenOdd : FillRule::NonZero);
}

Gradient decode(const movie::Gradient* stored)
{
    Gradient gradient{stored->radial(), decode(stored->from()), decode(stored->to())};
    for (const auto* stop : *stored->stops())
        gradient.stops.push_back({stop->offset(), {stop->color()}});
    return gradient;
}

Art decode(const movie::Shape* shape)
{
    std::vector<Layer> layers;
    for (const auto* layer : *shape->layers()) {
        const auto paint = layer->gradient() ? Paint(decode(layer->gradient())) : Paint(Color{layer->color()});
        layers.push_back({decode(layer->path()), paint, layer->line_width()});
    }
    return Art(std::move(layers));
}

Text decode(const movie::Text* text)
{
    return {{text->width(), text->height()}, flatbuffers::GetString(text->text()), flatbuffers::GetString(text->font()),
        text->size(), rgb(text->color()), static_cast<Align>(text->align()), text->wrap()};
}

void addTrack(Clip& clip, const movie::Track* track, const std::vector<Symbol>& symbols)
{
    auto& child = clip.add(flatbuffers::GetString(track->name()), symbols.at(track->symbol()));
    child.during(track->first_frame(), track->last_frame());
    if (track->untouchable())
        child.untouchable();
    if (track->hidden())
        child.hidden();

    const auto& keys = *track->keys();
    Motion motion(decode(keys[0]));
    for (unsigned index = 1; index < keys.size(); ++index) {
        const auto* before = keys[index - 1];
        // Keys hold absolute frames but `to` wants the gap since the key before, so keys at 5, 11
        // and 23 give steps of 6 and 12, played from 5. The ease comes from the earlier key, which
        // owns the way on.
        motion.to(keys[index]->frame() - before->frame(), decode(keys[index]), static_cast<Ease>(before->ease()));
    }
    child.play(motion, keys[0]->frame());
}

template<typename Vector, typename Visit>
void forEach(const Vector* items, Visit visit)
{
    // An absent vector reads as null and counts as empty.
    if (items)
        std::for_each(items->begin(), items->end(), visit);
}

Clip decode(const movie::Clip* stored, const std::vector<Symbol>& symbols)
{
    Clip clip;
    forEach(stored->tracks(), [&](const auto* track) { addTrack(clip, track, symbols); });
    forEach(stored->labels(), [&](const auto* label) { clip.label(label->frame(), label->name()->str()); });
    forEach(stored->actions(), [&](const auto* action) { clip.jump(action->frame(), action->next()); });
    if (stored->mask())
        clip.mask(decode(stored->mask()));
    if (stored->solid())
        clip.solid();
    return clip.lasts(stored->frames());
}

Symbol decode(const movie::Symbol* symbol, const std::vector<Symbol>& earlier)
{
    // Each content_as call gives null unless the symbol holds that kind, so whatever falls through
    // to the end is read as a clip.
    if (const auto* shape = symbol->content_as_Shape())
        return decode(shape);
    if (const auto* text = symbol->content_as_Text())
        return decode(text);
    if (const auto* button = symbol->content_as_Button())
        return Button{earlier.at(button->up()), earlier.at(button->over()), earlier.at(button->down())};
    return decode(symbol->content_as_Clip(), earlier);
}

}

Movie readMovie(const std::string& bytes)
{
    flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!movie::VerifyMovieBuffer(verifier))
        throw std::runtime_error("not a movie");

    Movie result;
    const auto* stored = movie::GetMovie(bytes.data());
    std::vector<Symbol> symbols;
    for (const auto* symbol : *stored->symbols()) {
        // The symbol is decoded before it is appended, so it sees only earlier ones, and `at`
        // throws on an index beyond them.
        symbols.push_back(decode(symbol, symbols));
        if (symbol->export_name())
            result.exports.emplace(symbol->export_name()->str(), symbols.back());
    }
    // A root of another kind leaves the default clip in place.
    if (const auto* root = symbols.at(stored->root()).clip())
        result.root = *root;
    return result;
}

}
