/*
 * Lists the clips and exported graphics that the language picker and the feedback pop-up need from
 * the shared library movie.
 */
#include "popups/PopupAssets.h"

#include "core/Languages.h"
#include "popups/FeedBackPopup.h"

namespace plinkwood {

MovieParts PopupAssets::movieParts()
{
    MovieParts parts{
        std::string(library), {"txt", "innerbox", FeedBackPopup::buttonName, "smileyfeedbacktext", "closesmiley"}};
    // Clip names count from 1, one for each available language.
    for (std::size_t position = 1; position <= availableLanguages.size(); ++position)
        parts.children.push_back("lang" + std::to_string(position));
    for (EmbeddedGraphic graphic : {LangdropDownBtn, LangdropDown, LangScrollBg, smileyfeedback})
        parts.exports.emplace_back(graphic.exportName);
    return parts;
}

}
