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
    if (!settings_.pages.appsUrl.empty()) {
        system_.openUrl(settings_.pages.appsUrl);
    }
}

} // namespace vorbela
