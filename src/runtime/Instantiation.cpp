/*
 * Builds live nodes from the movie's symbol table. construct() picks the node type from the
 * symbol's variant, and begin() then gives the node its origin and starts it if it is a clip.
 */
#include "runtime/Instantiation.h"

#include "runtime/Button.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace plinkwood {

Instantiation::Instantiation(
    std::shared_ptr<const MovieData> data, std::shared_ptr<Timelines> timelines, std::shared_ptr<Fonts> fonts)
    : m_data(std::move(data))
    , m_timelines(std::move(timelines))
    , m_fonts(std::move(fonts))
{
}

Ref<Container> Instantiation::makeRoot(std::size_t symbol)
{
    auto root = std::static_pointer_cast<Container>(construct(symbol));
    root->m_movieName = m_data->name;
    // Must come before begin(), which copies m_root into the node's origin. It is held weakly
    // because the clips share this object, and a strong pointer back to the root would keep both
    // alive forever.
    m_root = root;
    begin(*root);
    return root;
}

Ref<Node> Instantiation::makeChild(std::size_t symbol) const
{
    Ref<Node> node = construct(symbol);
    begin(*node);
    return node;
}

Ref<Node> Instantiation::construct(std::size_t index) const
{
    const Symbol& symbol = m_data->symbols[index];
    if (auto* shape = std::get_if<ShapeSymbol>(&symbol))
        return make<MovieShape>(*shape);
    // shared_from_this() needs this object to be owned by a shared_ptr already, so it must never
    // live on the stack.
    if (auto* clip = std::get_if<ClipSymbol>(&symbol))
        return make<Clip>(*clip, shared_from_this());
    if (auto* button = std::get_if<ButtonSymbol>(&symbol))
        return make<Button>(makeChild(button->up), makeChild(button->over), makeChild(button->down));

    auto& text = std::get<TextSymbol>(symbol);
    auto field = make<TextField>(m_fonts, text.box);
    field->setFormat(text.format);
    field->setWrap(text.wrap);
    field->setText(text.text);
    return field;
}

void Instantiation::begin(Node& node) const
{
    node.m_origin = m_root;
    if (Clip* clip = node.as<Clip>())
        clip->begin();
}

}
