#include "ui/Navigation.h"

namespace vorbela {

void Navigation::diamondAction() {
    scenes_.showOverlay(scenes::ALERT,
                        {.title = "Diamanti",
                         .text = "Conquista i diamanti risolvendo gli obiettivi.\nPotrai usarli per giocare "
                                 "con Quillet durante le puntate di VORBELA!",
                         .height = 120});
}

void Navigation::moreAppsAction() {
    usage_.report("openLeNostreApp");
    pages_.openAppsPage();
}

void Navigation::helpAction() {
    usage_.report("openHelp");
    pages_.openPage("html/help.html", "Come si gioca");
}

} // namespace vorbela
