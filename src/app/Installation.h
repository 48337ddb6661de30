#pragma once

namespace plinkwood {

class Folder;

// Throws a StartError of one line that names the first file without which the app cannot work (the settings, the
// catalogue, the fonts, a text file, the layout of a menu that leads to games, a pop-up that a parent's button opens or
// a movie that many games load) when it is missing, cannot be read or is damaged. Any other file that is lost is
// logged when it is needed, and the child goes on from a screen that works.
void checkInstallation(const Folder& applicationFolder);

}
