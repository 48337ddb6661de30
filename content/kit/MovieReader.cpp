#include "kit/MovieReader.h"

#include <movie_generated.h>

namespace content {

namespace {

Point decode(movie::Point const* point)
{
    return {point->x(), point->y()};
}

Pose decode(movie::Key const* key)
{
    return {{key->x(), key->y()}, 1, key->scale_x(), key->scale_y(), key->rotation(), key->alpha()};
}

Path decode(movie::Path const* stored)
{
    Path path;
    unsigned used = 0;
    auto const next = [&] {
        auto const* onGrid = stored->points()->Get(used++);
        return Point{onGrid->x() * stored->step(), onGrid->y() * stored->step()};
    };
    for (auto const verb : *stored->verbs()) {
        switch (static_cast<Verb>(verb)) {
        case Verb::Move:
            path.moveTo(next());
            break;
        case Verb::Line:
            path.lineTo(next());
            break;
        case Verb::Cubic: {
            std::array const points{next(), next(), next()};
            path.curveTo(points[0], points[1], points[2]);
            break;
        }
        case Verb::Close:
            path.close();
        }
    }
    return path.setFillRule(stored->even_odd() ? FillRule::EvenOdd : FillRule::NonZero);
}

Gradient decode(movie::Gradient const* stored)
{
    Gradient gradient{stored->radial(), decode(stored->from()), decode(stored->to())};
    for (auto const* stop : *stored->stops())
        gradient.stops.push_back({stop->offset(), {stop->color()}});
    return gradient;
}

Art decode(movie::Shape const* shape)
{
    std::vector<Layer> layers;
    for (auto const* layer : *shape->layers()) {
        auto const paint = layer->gradient() ? Paint(decode(layer->gradient())) : Paint(Color{layer->color()});
        layers.push_back({decode(layer->path()), paint, layer->line_width()});
    }
    return Art(std::move(layers));
}

Text decode(movie::Text const* text)
{
    return {{text->width(), text->height()}, flatbuffers::GetString(text->text()), flatbuffers::GetString(text->font()),
        text->size(), rgb(text->color()), static_cast<Align>(text->align()), text->wrap()};
}

void addTrack(Clip& clip, movie::Track const* track, std::vector<Symbol> const& symbols)
{
    auto& child = clip.add(flatbuffers::GetString(track->name()), symbols.at(track->symbol()));
    child.during(track->first_frame(), track->last_frame());
    if (track->untouchable())
        child.untouchable();
    if (track->hidden())
        child.hidden();

    auto const& keys = *track->keys();
    Motion motion(decode(keys[0]));
    for (unsigned index = 1; index < keys.size(); ++index) {
        auto const* before = keys[index - 1];
        motion.to(keys[index]->frame() - before->frame(), decode(keys[index]), static_cast<Ease>(before->ease()));
    }
    child.play(motion, keys[0]->frame());
}

template<typename Vector, typename Visit>
void forEach(Vector const* items, Visit visit)
{
    if (items)
        std::for_each(items->begin(), items->end(), visit);
}

Clip decode(movie::Clip const* stored, std::vector<Symbol> const& symbols)
{
    Clip clip;
    forEach(stored->tracks(), [&](auto const* track) { addTrack(clip, track, symbols); });
    forEach(stored->labels(), [&](auto const* label) { clip.label(label->frame(), label->name()->str()); });
    forEach(stored->actions(), [&](auto const* action) { clip.jump(action->frame(), action->next()); });
    if (stored->mask())
        clip.mask(decode(stored->mask()));
    if (stored->solid())
        clip.solid();
    return clip.lasts(stored->frames());
}

Symbol decode(movie::Symbol const* symbol, std::vector<Symbol> const& earlier)
{
    if (auto const* shape = symbol->content_as_Shape())
        return decode(shape);
    if (auto const* text = symbol->content_as_Text())
        return decode(text);
    if (auto const* button = symbol->content_as_Button())
        return Button{earlier.at(button->up()), earlier.at(button->over()), earlier.at(button->down())};
    return decode(symbol->content_as_Clip(), earlier);
}

}

Movie readMovie(std::string const& bytes)
{
    flatbuffers::Verifier verifier(reinterpret_cast<uint8_t const*>(bytes.data()), bytes.size());
    if (!movie::VerifyMovieBuffer(verifier))
        throw std::runtime_error("not a movie");

    Movie result;
    auto const* stored = movie::GetMovie(bytes.data());
    std::vector<Symbol> symbols;
    for (auto const* symbol : *stored->symbols()) {
        symbols.push_back(decode(symbol, symbols));
        if (symbol->export_name())
            result.exports.emplace(symbol->export_name()->str(), symbols.back());
    }
    if (auto const* root = symbols.at(stored->root()).clip())
        result.root = *root;
    return result;
}

}
