#pragma once

#include "core/AssetLoader.h"
#include "runtime/Color.h"

#include <optional>

namespace plinkwood {

// The text styler. Making it starts the load of the fonts movie.
class loadFont {
public:
    static constexpr auto FONT_FILE_NAME = "AppSWFs/loadFontsNew.movie";

    loadFont();

    // Sets the text in bold, shrinks it once if it is wider than the field, and keeps it vertically centred by
    // moving the field. Without a colour the field keeps its own. A size of 0 means the size and the colour that the
    // previous call ended with. A font that is not loaded leaves the field as it is.
    void initFont(TextField&, const std::string& fontName, const std::string& exportName, std::string text,
        double size = 0, std::optional<Rgb> color = {});

private:
    void shrinkToFit(TextField&);

    AssetLoader m_loader;
    double m_fontSize = 0;
    std::optional<Rgb> m_fontColor;
};

}
