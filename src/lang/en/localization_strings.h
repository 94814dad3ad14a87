#pragma once

#include "lang/StringTable.h"

namespace vorbela::lang {

/// The default table: every key is here. The players are Italian, so most of its texts are too.
inline constexpr StringTable::Entry EN_ENTRIES[] = {
    {"OK", "Ok"},
    {"CANCEL", "Cancel"},
    {"PURCHASE_KO", "Store purchases are not available, please try again later"},
    {"NOT_ENOUGH_COINS_TITLE", "Monete insufficienti"},
    {"NOT_ENOUGH_COINS_MESSAGE", "Non hai abbastanza monete.\nVuoi procurartene altre?"},
    {"GAME_START", "PRONTI! VIA!"},
    {"GAMEOVER", "GAMEOVER"},
    {"GAMEOVER_MSG", "Peccato, questa volta non ce l'hai fatta.\nRiprova, puoi fare di meglio!"},
    {"NO_MOVES", "Nessuna mossa!"},
    {"EXTRA_TIME", "1 minuto!"},
    {"LEAVE_GAME_TITLE", "Lascia Gioco"},
    {"LEAVE_GAME_MESSAGE", "Sei sicuro di voler abbandonare questa partita?"},
    {"POINTS", "Punti"},
    {"TIME_BONUS", "Tempo"},
    {"STAR_BONUS", "Combo"},
    {"SCORE", "Totale"},
    {"NEWS_TITLE", "Novità"},
    {"HELP_POWERUP_1", "Hai un nuovo aiuto: toccalo per usarlo."},
    {"HELP_POWERUP_2", "Un secondo aiuto è pronto: toccalo per usarlo."},
    {"HELP_POWERUP_3", "Un terzo aiuto è pronto: toccalo per usarlo."},
    {"HELP_POWERUP_4", "Un quarto aiuto è pronto: toccalo per usarlo."},
    {"HELP_POWERUP_5", "Un quinto aiuto è pronto: toccalo per usarlo."},
    {"HELP_POWERUP_6", "Un sesto aiuto è pronto: toccalo per usarlo."},
    {"HELP_POWERUP_7", "L'ultimo aiuto è pronto: toccalo per usarlo."},
};

inline constexpr StringTable EN{"en", EN_ENTRIES};

} // namespace vorbela::lang
