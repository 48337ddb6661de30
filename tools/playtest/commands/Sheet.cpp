/*
 * Draws contact sheets as PNG files, one task to a sheet. `sheet` splits the selected games by
 * list and then into groups, and `writeSheet` plays each game of a group in a session of its own,
 * passing the pictures to a `ContactSheet`. A slot is a game's place on its sheet, counted from 0
 * along the rows.
 */
#include "playtest/Trial.h"
#include "playtest/Workers.h"
#include "playtest/commands/Commands.h"
#include "runtime/render/Renderer.h"

#include <cairo.h>
#include <filesystem>
#include <map>

namespace plinkwood::commands {

namespace {

constexpr std::size_t gamesOnASheet = 12;
constexpr int sheetWidth = 1920;
constexpr int picturesOfAGame = 3;
constexpr int captionHeight = 22;
constexpr int gap = 4;

// Games side by side in two columns; a few get a whole row each.
class ContactSheet {
public:
    // For 12 games of 1280x720 there are 2 columns, and a picture gets 1920 / 6 - 4 = 316 pixels
    // of width, a scale of 0.246875. A row is then 177 + 22 = 199 high, and the sheet has (12 + 1)
    // / 2 = 6 rows.
    ContactSheet(int gameCount, Size picture)
        : m_columns(gameCount > 4 ? 2 : 1)
        , m_scale((sheetWidth / (m_columns * picturesOfAGame) - gap) / picture.width)
        , m_rowHeight(static_cast<int>(picture.height * m_scale) + captionHeight)
        , m_frame(sheetWidth, (gameCount + m_columns - 1) / m_columns * m_rowHeight)
        , m_surface(surfaceOf(m_frame))
        , m_context(cairo_create(m_surface.get()), cairo_destroy)
    {
        cairo_set_source_rgb(m_context.get(), 0.23, 0.18, 0.29);
        cairo_paint(m_context.get());
    }

    void addCaption(int slot, const std::string& text)
    {
        cairo_set_source_rgb(m_context.get(), 1, 1, 1);
        cairo_set_font_size(m_context.get(), captionHeight * 0.72);
        cairo_move_to(m_context.get(), corner(slot).x + gap, corner(slot).y + captionHeight * 0.78);
        cairo_show_text(m_context.get(), text.c_str());
    }

    // The value of `moment` is the picture's place in the row: at the scale above, places are 1280
    // * 0.246875 + 4 = 320 apart.
    void addPicture(int slot, Moment moment, Frame picture)
    {
        double left = corner(slot).x + static_cast<int>(moment) * (picture.width * m_scale + gap);
        // Restoring also drops the picture as the context's source. Without that, the context
        // would keep a surface whose pixels are gone once this method returns.
        cairo_save(m_context.get());
        cairo_translate(m_context.get(), left, corner(slot).y + captionHeight);
        cairo_scale(m_context.get(), m_scale, m_scale);
        cairo_set_source_surface(m_context.get(), surfaceOf(picture).get(), 0, 0);
        cairo_paint(m_context.get());
        cairo_restore(m_context.get());
    }

    bool save(const std::string& path) const { return m_frame.savePng(path); }

private:
    using Surface = std::shared_ptr<cairo_surface_t>;

    // The surface does not own the pixels, so the frame has to outlive it and must not reallocate
    // them.
    static Surface surfaceOf(Frame& frame)
    {
        auto* bytes = reinterpret_cast<unsigned char*>(frame.pixels.data());
        return {
            cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, frame.width, frame.height, frame.width * 4),
            cairo_surface_destroy};
    }

    // Integer division picks the row: in two columns with rows of 199, slot 5 is at x = 1 * 1920 /
    // 2 = 960 and y = 2 * 199 = 398.
    Point corner(int slot) const
    {
        return {static_cast<double>(slot % m_columns * sheetWidth / m_columns),
            static_cast<double>(slot / m_columns * m_rowHeight)};
    }

    int m_columns;
    double m_scale;
    int m_rowHeight;
    // The surface points into this frame and the context draws on that surface, so these three
    // must be declared in this order.
    Frame m_frame;
    Surface m_surface;
    std::shared_ptr<cairo_t> m_context;
};

// A game that fails still shows how far it got.
void writeSheet(const SessionOptions& options, const std::vector<CatalogueGame>& games, const std::string& path)
{
    ContactSheet sheet(static_cast<int>(games.size()), options.size);
    std::string failures;
    for (int slot = 0; const CatalogueGame& game : games) {
        std::string caption = fmt::format("{}. {}", game.index, game.entry.swf_name);
        Session session(options);
        try {
            playToTheEnd(session, game, [&](Moment moment) { sheet.addPicture(slot, moment, session.render()); });
        } catch (const std::exception& failure) {
            // Takes the last place in the row for the state at the failure; pictures added earlier
            // stay.
            sheet.addPicture(slot, Moment::End, session.render());
            caption += fmt::format(" FAILS: {}", failure.what());
            failures += "\n  " + caption;
        }
        // Written only now, since a failure adds its reason to the caption.
        sheet.addCaption(slot++, caption);
    }
    // Saved before the failures are thrown, so that a sheet with failed games can still be looked
    // at.
    if (!sheet.save(path))
        throw std::runtime_error("cannot write it");
    if (!failures.empty())
        throw std::runtime_error(failures);
    fmt::print("{}\n", path);
}

}

int sheet(const SessionOptions& options, const Selection& selection, const std::string& folder)
{
    std::map<int, std::vector<std::vector<CatalogueGame>>> sheetsByList;
    for (const CatalogueGame& game : selectGames(selection)) {
        auto& sheets = sheetsByList[game.list];
        // Begins a new sheet when the last one is full: 30 games of a list make sheets of 12, 12
        // and 6.
        if (sheets.empty() || sheets.back().size() == gamesOnASheet)
            sheets.emplace_back();
        sheets.back().push_back(game);
    }

    std::filesystem::create_directories(folder);
    std::vector<Task> tasks;
    for (const auto& [list, sheets] : sheetsByList) {
        for (int number = 1; const auto& games : sheets) {
            std::string path = fmt::format("{}/list{}-{}.png", folder, list, number++);
            // `games` refers into `sheetsByList`, which must neither change nor go away until
            // `runApart` returns.
            tasks.push_back({path, [&options, &games, path] { writeSheet(options, games, path); }});
        }
    }
    if (tasks.empty())
        throw std::runtime_error("no game is selected");
    return runApart(tasks) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}
