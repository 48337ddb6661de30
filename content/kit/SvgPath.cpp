/*
 * Parses SVG path data into a Path. The reader makes one pass: read picks the command and the
 * origin for its coordinates, and follow consumes the numbers, extends the path and then moves the
 * pen. The pen, the contour's start, the last control point and the previous command carry over,
 * since relative, smooth and closing commands depend on them. Malformed data throws with the
 * position reached.
 */
#include "kit/Geometry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace content {

namespace {

class PathDataReader {
public:
    explicit PathDataReader(std::string_view data)
        : m_data(data)
    {
    }

    Path read()
    {
        char command = 0;
        while (hasMore()) {
            // A letter stays in force for further coordinates, so "L1 1 2 2" draws two lines.
            // Pairs after a move are lines of the same case, and a number straight after Z is an
            // error.
            if (std::isalpha(static_cast<unsigned char>(m_data[m_position])))
                command = m_data[m_position++];
            else if (m_previous == 'Z')
                fail();
            else if (m_previous == 'M')
                command = command == 'm' ? 'l' : 'L';
            // Fixed for the whole command: in a relative curve both controls and the end are
            // measured from where the pen stood before it.
            m_origin = std::islower(command) ? m_pen : Point{};
            follow(static_cast<char>(std::toupper(command)));
        }
        return m_path;
    }

private:
    void follow(char command)
    {
        // Drawing on after Z without a move opens a new contour at the closed one's start, where
        // the pen now is.
        if (m_previous == 'Z' && command != 'M')
            m_path.moveTo(m_pen);
        switch (command) {
        case 'M':
            m_contourStart = point();
            m_path.moveTo(m_contourStart);
            break;
        case 'L':
            m_path.lineTo(point());
            break;
        case 'H':
            m_path.lineTo({m_origin.x + number(), m_pen.y});
            break;
        case 'V':
            m_path.lineTo({m_pen.x, m_origin.y + number()});
            break;
        case 'C':
            cubic(point());
            break;
        case 'S':
            cubic(mirroredControl("CS"));
            break;
        case 'Q':
            quadratic(point());
            break;
        case 'T':
            quadratic(mirroredControl("QT"));
            break;
        case 'A':
            ellipticArc();
            break;
        case 'Z':
            m_path.close();
            break;
        default:
            fail();
        }
        m_pen = command == 'Z' ? m_contourStart : m_path.points().back();
        m_previous = command;
    }

    Point mirroredControl(std::string_view curveCommands) const
    {
        // Reflects the last control through the pen: pen (10, 0) and control (8, 3) give (12, -3).
        // After a command of another kind the pen itself serves.
        return curveCommands.find(m_previous) == std::string_view::npos ? m_pen : m_pen * 2 - m_control;
    }

    void cubic(Point firstControl)
    {
        m_control = point();
        m_path.curveTo(firstControl, m_control, point());
    }

    void quadratic(Point control)
    {
        // Stored even when it was itself reflected, so a run of T commands keeps alternating.
        m_control = control;
        m_path.quadTo(control, point());
    }

    void ellipticArc()
    {
        Size radii{std::abs(number()), std::abs(number())};
        double tilt = number();
        bool large = flag();
        bool clockwise = flag();
        Point end = point();
        if (radii.width == 0 || radii.height == 0 || distance(end, m_pen) < 1e-9) {
            m_path.lineTo(end);
            return;
        }

        // The arc is worked out where its ellipse is a circle.
        Transform toCircle = Transform::turn(-tilt).then(Transform::scale(1 / radii.width, 1 / radii.height));
        Transform fromCircle = Transform::scale(radii.width, radii.height).then(Transform::turn(tilt));
        Point from = toCircle.apply(m_pen);
        Point to = toCircle.apply(end);
        double halfChord = distance(from, to) / 2;
        // Radii too short to span the chord grow until they just do. Half a chord of 0.6 keeps
        // radius 1 and a rise of 0.8; 1.5 gives radius 1.5 and no rise.
        double radius = std::max(1.0, halfChord);
        double rise = std::sqrt(radius * radius - halfChord * halfChord);
        // Two circles pass through both ends, with centres on either side of the chord; the two
        // flags together choose one.
        Point centre = between(from, to) + polar(rise, (to - from).angle() + (large == clockwise ? -90 : 90));
        double startAngle = (from - centre).angle();
        // Adding 720 keeps the fmod argument positive. The result is the clockwise sweep, and
        // taking off 360 gives the way round the other side.
        double sweep = std::fmod((to - centre).angle() - startAngle + 720, 360) - (clockwise ? 0 : 360);

        auto points = arc(centre, radius, startAngle, startAngle + sweep).transformed(fromCircle).points();
        // Puts the end exactly where the data says, free of rounding from the two transforms.
        points.back() = end;
        // Point 0 is where the pen already stands; the rest come in threes, two controls and an
        // end.
        for (size_t index = 1; index < points.size(); index += 3)
            m_path.curveTo(points[index], points[index + 1], points[index + 2]);
    }

    bool hasMore()
    {
        // Plus signs are skipped as separators because from_chars does not accept them.
        m_position = std::min(m_data.find_first_not_of(" ,\t\r\n+", m_position), m_data.size());
        return m_position < m_data.size();
    }

    double number()
    {
        double value = 0;
        if (!hasMore())
            fail();
        // Stops at the first character that cannot belong to the number, so "5-3" reads as 5 and
        // then -3.
        auto [end, error] = std::from_chars(m_data.data() + m_position, m_data.data() + m_data.size(), value);
        if (error != std::errc{})
            fail();
        m_position = static_cast<size_t>(end - m_data.data());
        return value;
    }

    bool flag()
    {
        if (!hasMore())
            fail();
        // Takes a single character, since flags may be run together: "0110" is 0, 1 and then the
        // number 10.
        return m_data[m_position++] == '1';
    }

    // Braces guarantee that x is read before y; plain function arguments would leave the order
    // open.
    Point point() { return m_origin + Point{number(), number()}; }

    [[noreturn]] void fail() const
    {
        throw std::runtime_error(
            "bad path data at character " + std::to_string(m_position) + " of \"" + std::string(m_data) + '"');
    }

    std::string_view m_data;
    size_t m_position = 0;
    Path m_path;
    char m_previous = 0;
    // What the current command's coordinates are measured from.
    Point m_origin;
    Point m_pen;
    Point m_contourStart;
    Point m_control;
};

}

Path svgPath(std::string_view data)
{
    return PathDataReader(data).read();
}

}
