/*
 * Styles a caption, shrinks it one unit at a time until it fits, then centres it by moving the
 * field itself.
 */
#include "screens/Caption.h"

#include "core/activities_MainDoc.h"
#include "runtime/TextField.h"

namespace plinkwood {

namespace {

constexpr double smallestSize = 8;

bool overflows(const TextField& field)
{
    return field.textHeight() > field.box().height || field.textWidth() > field.box().width;
}

}

void setCaption(TextField* field, std::string text, double size, Rgb color)
{
    if (!field)
        return;
    const double top = field->y();
    activities_MainDoc::getInstance().styleText(*field, std::move(text), size, color);
    while (overflows(*field) && field->format().size > smallestSize) {
        TextFormat format = field->format();
        --format.size;
        field->setFormat(std::move(format));
    }
    // Text still too tall at the smallest size gives a negative shift, so it sticks out equally
    // above and below.
    field->setY(top + (field->box().height - field->textHeight()) / 2 * field->scaleY());
}

}
